// The shared picture cache: its limit, what requests share an entry, and when released pictures go.

#include "pictures/SharedPictureCache.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/MetafileFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Gives each test three files, one for each kind the cache tells apart: an enhanced metafile, a
// two-colour bitmap and a full-colour one. The cache is static and shared by all handles, so its
// limit is set anew before each test and its entries are freed after it.
class SharedPictureCache : public testing::Test
{
protected:
    void SetUp() override
    {
        m_root =
            std::filesystem::temp_directory_path() / ("pellidor_picture_cache_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root);
        Write("frame.emf", MakeEnhMetafile(2540, 2540));
        CBmpFixture colour = TwoColourBmp();
        Write("mono.bmp", colour.Bytes());
        colour.m_nBits = 24;
        colour.m_table.clear();
        // Two pixels of 3 bytes make 6, padded to 8 a row; two rows are 16 bytes.
        colour.m_pixels.assign(16, 0x40);
        Write("colour.bmp", colour.Bytes());
        // Eight megabytes is far more than these pictures need, so released ones stay until a test
        // lowers the limit.
        CSharedGdiCache::SetLimitBytes(int64_t(8) << 20);
    }
    void TearDown() override
    {
        // The handles local to a test are gone by now. Entries left in the cache would spoil the
        // counts of the next test.
        CSharedGdiCache::FreeAll();
        std::filesystem::remove_all(m_root);
    }

    // A template because the metafile fixture gives a byte vector and the bitmap fixture another
    // container; both offer data() and size().
    template <class Bytes> void Write(const char* name, const Bytes& bytes)
    {
        std::ofstream(m_root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    CString Path(const char* name) const { return CString::FromUtf8((m_root / name).string()); }
    // A request with the usual values but for what the test changes.
    BOOL Lookup(CSharedGdiCache& handle, const char* name, double scale = 1.0, int depth = 0, int page = 0,
                COLORREF ink = 0, double fade = 0.0)
    {
        return handle.LookupOrAdd(Path(name), 96, 96, scale, depth, 1, page, ink, fade, 0);
    }

    std::filesystem::path m_root;
};

} // namespace

TEST(SharedPictureCacheLimit, QuarterOfPhysicalMemoryAtLeastEightMegabytesIn64Bits)
{
    // Memory and limit in megabytes: 64 / 4 is 16, but 16 / 4 is only 4 and is raised to 8. For
    // 16384 the limit is 4096, which is 2 to the power 32 in bytes.
    EXPECT_EQ(CSharedGdiCache::LimitForMemory(64), int64_t(16) << 20);
    EXPECT_EQ(CSharedGdiCache::LimitForMemory(16), int64_t(8) << 20);
    EXPECT_EQ(CSharedGdiCache::LimitForMemory(0), int64_t(8) << 20);
    EXPECT_EQ(CSharedGdiCache::LimitForMemory(1024), int64_t(256) << 20);
    EXPECT_EQ(CSharedGdiCache::LimitForMemory(16384), int64_t(4096) << 20) << "16 GB would overflow 32 bits";
}

TEST_F(SharedPictureCache, RequestsShareByTheFieldsThatMatterForTheKind)
{
    CSharedGdiCache a, b, c, d;
    // An empty or null name is refused before anything is added, as the count of 0 shows.
    EXPECT_FALSE(a.LookupOrAdd("", 96, 96, 1.0, 0, 1, 0, 0, 0.0, 0));
    EXPECT_FALSE(a.LookupOrAdd(nullptr, 96, 96, 1.0, 0, 1, 0, 0, 0.0, 0));
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 0);

    ASSERT_TRUE(Lookup(a, "colour.bmp", 1.0));
    // Scales are compared to the thousandth: 1.0004 still counts as 1.0, while 1.001 below gets an
    // entry of its own.
    ASSERT_TRUE(Lookup(b, "colour.bmp", 1.0004));
    EXPECT_EQ(a.GetEntryObject(), b.GetEntryObject());
    ASSERT_TRUE(Lookup(c, "colour.bmp", 1.001));
    EXPECT_NE(a.GetEntryObject(), c.GetEntryObject());
    ASSERT_TRUE(Lookup(d, "colour.bmp", 1.0, 0, 0, RGB(255, 0, 0)));
    EXPECT_EQ(a.GetEntryObject(), d.GetEntryObject()) << "a full-colour bitmap ignores the ink";
    CSharedGdiCache e;
    ASSERT_TRUE(Lookup(e, "colour.bmp", 1.0, 24));
    EXPECT_NE(a.GetEntryObject(), e.GetEntryObject()) << "a bitmap's depth counts";
    // One entry is shared by a, b and d; c has its own for the scale and e for the depth.
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 3);

    CSharedGdiCache m1, m2;
    ASSERT_TRUE(Lookup(m1, "mono.bmp", 1.0, 0, 0, RGB(255, 0, 0)));
    ASSERT_TRUE(Lookup(m2, "mono.bmp", 1.0, 0, 0, RGB(0, 0, 255)));
    EXPECT_NE(m1.GetEntryObject(), m2.GetEntryObject()) << "a two-colour bitmap's ink counts";

    CSharedGdiCache f1, f2;
    ASSERT_TRUE(Lookup(f1, "frame.emf"));
    // Everything but the name and the scale differs from the request before it, and the entry is
    // still shared.
    ASSERT_TRUE(f2.LookupOrAdd(Path("frame.emf"), 300, 150, 1.0, 8, 0, 3, RGB(1, 2, 3), 0.7, 1));
    EXPECT_EQ(f1.GetEntryObject(), f2.GetEntryObject()) << "an enhanced metafile: name and scale alone";
}

TEST_F(SharedPictureCache, ReleasedPicturesStayBelowTheLimitAndGoAtIt)
{
    CSharedGdiCache handle;
    ASSERT_TRUE(Lookup(handle, "frame.emf"));
    // With a single entry, the total is that picture's cost, used as the exact limit further down.
    const int64_t bytes = CSharedGdiCache::GetTotalBytes();
    EXPECT_GT(bytes, 0);
    handle.ReleaseEntry();
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 1) << "below the limit it stays";
    // With the file gone, the next lookup can only succeed from the cache.
    std::filesystem::remove(m_root / "frame.emf");
    ASSERT_TRUE(Lookup(handle, "frame.emf")) << "found again without loading the file";

    // A total equal to the limit already counts as reached. The entry is held while the limit
    // changes and goes when it is released.
    CSharedGdiCache::SetLimitBytes(bytes);
    handle.ReleaseEntry();
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 0) << "at the limit it goes at once";
    EXPECT_EQ(CSharedGdiCache::GetTotalBytes(), 0);
}

TEST_F(SharedPictureCache, FailedLookupsAndSelfAssignmentChangeNothing)
{
    CSharedGdiCache handle;
    ASSERT_TRUE(Lookup(handle, "frame.emf"));
    // A failed lookup must leave the handle on this same object, not empty it or release its
    // entry.
    const CPictureObject* held = handle.GetEntryObject();
    EXPECT_FALSE(Lookup(handle, "missing.emf"));
    EXPECT_EQ(handle.GetEntryObject(), held) << "the handle as it was";
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 1);

    const CSharedGdiCache& same = handle;
    // Assignment normally releases the old entry and takes a reference to the new one; with both
    // the same, the count must come out unchanged.
    handle = same;
    // With a limit of 0 an entry goes as soon as its last reference does, so the count shows
    // whether one is left: copying adds a reference, each release takes one away, and the second
    // release must empty the cache.
    CSharedGdiCache::SetLimitBytes(0);
    CSharedGdiCache copy = handle;
    copy.ReleaseEntry();
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 1) << "still one reference: self-assignment added none";
    handle.ReleaseEntry();
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 0);
}

TEST_F(SharedPictureCache, LookingUpAgainReleasesTheHeldEntry)
{
    CSharedGdiCache handle;
    ASSERT_TRUE(Lookup(handle, "frame.emf"));
    // Set while the metafile is held, so the metafile can only go when the next lookup moves the
    // handle to another entry.
    CSharedGdiCache::SetLimitBytes(0);
    ASSERT_TRUE(Lookup(handle, "colour.bmp"));
    EXPECT_EQ(CSharedGdiCache::GetCachedCount(), 1) << "the metafile was released, not pinned";
    EXPECT_TRUE(handle.GetEntryObject()->HasBitmap());
}
