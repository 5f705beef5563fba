// The inbreeding analysis that sets four computations side by side, printed as the program prints it for
// a cavy of a generated herd and read back with pdftotext: each label's four values stand on its own
// line, none of them pushed under the labels by a column that runs past the page.

#include "tests/app/gui/PrintedForms.h"

#include "tools/dbgen/HerdRegisters.h"

#include <QRegularExpression>

namespace {

class PrintedAnalyses : public PrintedFormTest
{
};

TEST_F(PrintedAnalyses, TheFourGenerationColumnsStandOnTheirLabelsLines)
{
    REQUIRE_TOOL("pdftotext");
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Analyses.vdb", 300, 1));
    const int animal = Register(kHerdAnimals).m_allocated.NextMember(0);
    const QString printed =
        PdfText(PrintToPdf(kHerdAnimals, animal, "Inbreeding Analysis - Coefficients To 8 16 24 32 G"), true);
    ASSERT_FALSE(printed.isEmpty());
    const QStringList lines = printed.split('\n');
    static const QStringList kLabels = {"Max generations:",
                                        "Inbreeding Coefficient(F):",
                                        "Rate of inbreeding:",
                                        "Loss of heterozygosity:",
                                        "Generations found:",
                                        "Full generations found:",
                                        "Theoretical max. ancestors:",
                                        "Total ancestors found:",
                                        "Unique ancestors:",
                                        "Common ancestors:",
                                        "Duplicate ancestors:",
                                        "CPU time to calculate F:"};
    static const QRegularExpression kSpaces("\\s+");
    for (const QString& label : kLabels) {
        QStringList values;
        for (const QString& line : lines)
            if (line.trimmed().startsWith(label))
                values = line.trimmed().mid(label.size()).split(kSpaces, Qt::SkipEmptyParts);
        EXPECT_EQ(values.size(), 4) << label.toStdString() << " " << values.join(" | ").toStdString()
                                    << "\nin the printed text:\n"
                                    << printed.toStdString();
    }
    // Values of the last column wider than a few characters were the ones pushed under the labels.
    static const QRegularExpression kValueFirst("^\\s*[0-9]");
    for (const QString& line : lines)
        EXPECT_FALSE(kValueFirst.match(line).hasMatch()) << line.toStdString();
}

} // namespace
