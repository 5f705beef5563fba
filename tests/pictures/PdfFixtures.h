/*
 * Builds a PDF in memory from numbered objects and returns it as one string, recording where each
 * object starts so the table at the end can point to it. Object 1 is the catalogue, 2 the page
 * tree, and each page then takes two numbers, its own and its content's.
 */
#pragma once
// Test helpers: small PDF files written byte by byte, each page a box of the given size in points with a
// filled square, and the cross-reference table pointing at every object.

#include <string>
#include <utility>
#include <vector>

inline std::string MakePdf(const std::vector<std::pair<int, int>>& pageSizes)
{
    const int pageCount = int(pageSizes.size());
    std::vector<std::string> objects;
    std::string kids;
    // Page i is object 3 + 2 * i and its content 4 + 2 * i, so the second page is 5 with content
    // 6. The pushes below must keep this order, as an object's number is its place in the vector
    // plus one.
    for (int i = 0; i < pageCount; ++i)
        kids += std::to_string(3 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>");
    for (int i = 0; i < pageCount; ++i) {
        const std::string content = "0 0 1 rg 10 10 20 20 re f";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
                          std::to_string(pageSizes[i].first) + " " + std::to_string(pageSizes[i].second) +
                          "] /Contents " + std::to_string(4 + 2 * i) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                          "\nendstream");
    }
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the offset of its first digit.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        std::string number = std::to_string(offset);
        // A table entry is exactly 20 bytes: ten digits padded with zeros, the generation, the
        // letter, and a space before the line end.
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}
