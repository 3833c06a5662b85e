/*
 * Keeps the image as one value text per memory byte, so a test can replace any byte by arbitrary
 * text and can set bytes in any order before writing. The typed setters (word, text, single,
 * count32) all go through byte, and byte goes through raw. Only str turns the stored texts into
 * lines.
 */
#include "ImageBuilder.h"

#include <cstring>

namespace pelix::test {

ImageBuilder::ImageBuilder(int lines, int fill) : fill_(fill), values_(static_cast<size_t>(lines), std::to_string(fill)) {}

ImageBuilder& ImageBuilder::resize(int lines)
{
    values_.resize(static_cast<size_t>(lines), std::to_string(fill_));
    return *this;
}

ImageBuilder& ImageBuilder::byte(int offset, int value) { return raw(offset, std::to_string(value)); }

ImageBuilder& ImageBuilder::bytes(int offset, const std::vector<int>& values)
{
    for (int v : values) byte(offset++, v);
    return *this;
}

ImageBuilder& ImageBuilder::raw(int offset, std::string valueText)
{
    // vector::at throws std::out_of_range for an offset outside the image, so a write past the end
    // fails instead of growing the image.
    values_.at(static_cast<size_t>(offset)) = std::move(valueText);
    return *this;
}

ImageBuilder& ImageBuilder::word(int offset, int value) { return bytes(offset, {value & 255, (value >> 8) & 255}); }

ImageBuilder& ImageBuilder::text(int offset, const std::string& s, int width)
{
    int i = 0;
    for (; i < width && i < static_cast<int>(s.size()); ++i) byte(offset + i, static_cast<unsigned char>(s[static_cast<size_t>(i)]));
    // The 0 goes in only when the text is shorter than width. For example, "ABCD" with width 4
    // fills the field and gets no 0.
    if (i < width) byte(offset + i, 0);
    return *this;
}

ImageBuilder& ImageBuilder::single(int offset, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return count32(offset, bits);
}

ImageBuilder& ImageBuilder::count32(int offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) byte(offset + i, static_cast<int>((value >> (8 * i)) & 255));
    return *this;
}

std::string ImageBuilder::str(const std::string& lineEnd, Index index) const
{
    std::string out;
    out.reserve(values_.size() * 10);
    for (size_t k = 0; k < values_.size(); ++k) {
        // Index::One shifts every index by one, so the first line reads "1,value" and the last
        // reads "N,value".
        if (index != Index::None) out += std::to_string(k + (index == Index::One ? 1 : 0)) + ",";
        out += values_[k];
        out += lineEnd;
    }
    return out;
}

} // namespace pelix::test
