#pragma once
// Builds main memory images for the tests, written from the image's layout
// (one line per memory byte, "index,value"), independent of the decoder's
// field tables: a test puts bytes, words, texts, singles and 32-bit counts
// at offsets and writes the lines with the line end it wants.

#include <cstdint>
#include <string>
#include <vector>

namespace pelix::test {

class ImageBuilder {
public:
    // `lines` memory bytes, each `fill` (0 or 255 for a cleared or an
    // erased memory).
    explicit ImageBuilder(int lines = 4054, int fill = 0);

    int lines() const { return static_cast<int>(values_.size()); }
    // Grows or shrinks the image; new bytes get the fill value.
    ImageBuilder& resize(int lines);

    ImageBuilder& byte(int offset, int value);
    ImageBuilder& bytes(int offset, const std::vector<int>& values);
    // Any value text, e.g. " 65" or "x".
    ImageBuilder& raw(int offset, std::string valueText);
    // Low byte, then high byte.
    ImageBuilder& word(int offset, int value);
    // The characters of `text`, then a 0 byte when there is room in `width`.
    ImageBuilder& text(int offset, const std::string& text, int width);
    // A little-endian IEEE-754 single.
    ImageBuilder& single(int offset, float value);
    ImageBuilder& count32(int offset, std::uint32_t value);

    std::string valueAt(int offset) const { return values_.at(static_cast<size_t>(offset)); }

    enum class Index { Zero, One, None };
    // The image text: "index,value" lines (the index from 0 or 1, or the
    // value alone), each ended by `lineEnd`.
    std::string str(const std::string& lineEnd = "\r\n", Index index = Index::Zero) const;

private:
    int fill_;
    std::vector<std::string> values_;
};

} // namespace pelix::test
