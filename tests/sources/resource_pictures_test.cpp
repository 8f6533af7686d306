// The picture files in resources/ have the form the loader relies on: PNG,
// 8-bit RGBA, not interlaced, fully opaque, and the size the screens are
// laid out for.

#include "picture_forms.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string picture_path(const char* name)
{
    return std::string(VYX_RESOURCES_DIR) + "/" + name + ".png";
}

std::vector<std::uint8_t> read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t big_endian(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
           std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

wxImage load_png(const std::string& path)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage img;
    img.LoadFile(path, wxBITMAP_TYPE_PNG);
    return img;
}

class ResourcePictureTest : public ::testing::TestWithParam<PictureForm> {};

// The header is read from the bytes: a decoder would hide an RGB or
// palette file by converting it on the fly.
TEST_P(ResourcePictureTest, HeaderSaysRgba8NotInterlacedAtItsSize)
{
    const PictureForm form = GetParam();
    const std::vector<std::uint8_t> bytes = read_bytes(picture_path(form.name));
    ASSERT_GE(bytes.size(), 33u) << "missing or truncated";

    const std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    EXPECT_EQ(big_endian(bytes, 8), 13u);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(big_endian(bytes, 16), std::uint32_t(form.width));
    EXPECT_EQ(big_endian(bytes, 20), std::uint32_t(form.height));
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    EXPECT_EQ(bytes[25], 6) << "colour type";
    EXPECT_EQ(bytes[28], 0) << "interlace method";
}

TEST_P(ResourcePictureTest, DecodesFullyOpaqueAtItsSize)
{
    const PictureForm form = GetParam();
    const wxImage img = load_png(picture_path(form.name));
    ASSERT_TRUE(img.IsOk());
    EXPECT_EQ(img.GetWidth(), form.width);
    EXPECT_EQ(img.GetHeight(), form.height);
    // The toolkit drops an alpha channel that is 255 at every pixel, so a
    // decoded image without alpha is itself the proof of full opacity; the
    // header test makes sure the file carries the channel.
    long translucent = 0;
    if (img.HasAlpha()) {
        const unsigned char* alpha = img.GetAlpha();
        const long count = long(img.GetWidth()) * img.GetHeight();
        for (long i = 0; i < count; ++i)
            translucent += alpha[i] != 255;
    }
    EXPECT_EQ(translucent, 0) << "pixels with alpha below 255";
}

INSTANTIATE_TEST_SUITE_P(AllPictures, ResourcePictureTest, ::testing::ValuesIn(pictures),
                         [](const ::testing::TestParamInfo<PictureForm>& info) {
                             return std::string(info.param.name);
                         });

// The first picture of every screen: one flat colour, nothing drawn on it.
TEST(ResourcePictures, DefaultIsPlainPaleGreen)
{
    const wxImage img = load_png(picture_path("default"));
    ASSERT_TRUE(img.IsOk());
    const unsigned char* rgb = img.GetData();
    const long count = long(img.GetWidth()) * img.GetHeight();
    long other = 0;
    for (long i = 0; i < count; ++i)
        other += !(rgb[3 * i] == 226 && rgb[3 * i + 1] == 243 && rgb[3 * i + 2] == 227);
    EXPECT_EQ(other, 0) << "pixels of another colour";
}

}  // namespace
