#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tessary {

// Why the scanner found no item.
enum class ItemFault { EndOfFile, NeverClosed, TooLong };

// One item of a project file as it stands in the bytes: a quoted item's text
// lies between its quotes, a bare item's text has no surrounding spaces.
struct FileItem {
    std::string_view text;
    bool quoted = false;
    // Text other than spaces stood between the closing quote and the next
    // comma or line end, and is not part of the item.
    bool textAfterQuote = false;

    // Nothing was written there.
    [[nodiscard]] bool Unset() const { return !quoted && text.empty(); }
};

// Reads the items of a project file one after another, regardless of lines: a
// comma or a line end (CR LF, a lone CR or a lone LF) ends an item.
class FileItemScanner {
  public:
    explicit FileItemScanner(std::string_view bytes, std::size_t maxItemBytes)
        : bytes_(bytes), maxItemBytes_(maxItemBytes) {}

    // nullopt when the bytes end where an item is needed, when a quoted item
    // is never closed, or when an item is longer than the limit; Fault() says which.
    [[nodiscard]] std::optional<FileItem> Next();
    [[nodiscard]] ItemFault Fault() const { return fault_; }

    [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - pos_; }

  private:
    // Moves past the next comma or line end, or to the end of the bytes;
    // true when it passed over anything but spaces on the way.
    bool SkipPastSeparator();

    std::string_view bytes_;
    std::size_t maxItemBytes_;
    std::size_t pos_ = 0;
    ItemFault fault_ = ItemFault::EndOfFile;
};

// A decimal number (sign, digits with at most one point, exponent) whose
// value is a whole number in 0..max; spaces around it are allowed.
[[nodiscard]] std::optional<int> ReadWholeNumber(std::string_view text, int max);

// The decimal number at the start of a text (sign, digits, point, exponent),
// after leading spaces; 0 when the text starts with no number. nullopt when
// the number is too large for a double; one too small to tell from zero is 0.
[[nodiscard]] std::optional<double> ReadLeadingNumber(std::string_view text);

// Only spaces, or nothing at all.
[[nodiscard]] bool IsBlank(std::string_view text);

}  // namespace tessary
