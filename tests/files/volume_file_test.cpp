// The volume file, byte for byte against the golden files of an independent writer.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/result_fixtures.h"
#include "files/volume_file.h"
#include "platform/core/text_file.h"
#include "support/scratch.h"

namespace {

std::string written(const files::VolumeFile& v)
{
    const std::string path = scratchPath("volume.txt");
    {
        TextFileWriter out(path);
        files::writeVolumeFile(out, v);
        EXPECT_TRUE(out.close()) << out.error();
    }
    std::string bytes = fixtures::bytesOf(path);
    std::filesystem::remove(path);
    return bytes;
}

TEST(VolumeFile, EachGraphTypeMatchesItsGoldenFile)
{
    EXPECT_EQ(written(fixtures::volumeFile(30)), fixtures::golden("volume-30.txt"));
    EXPECT_EQ(written(fixtures::volumeFile(31)), fixtures::golden("volume-31.txt"));
    // With several wavelengths the wavelength line is missing and two empty lines meet.
    EXPECT_EQ(written(fixtures::volumeFile(33, false)), fixtures::golden("volume-33-several-wavelengths.txt"));
}

TEST(VolumeFile, TypeThirtyTwoHasTheLayoutOfThePositionScan)
{
    EXPECT_EQ(written(fixtures::volumeFile(32)), fixtures::golden("volume-30.txt"));
}

} // namespace
