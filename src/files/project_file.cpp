#include "files/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <system_error>

#include "files/cp1252.h"
#include "files/file_items.h"
#include "files/posix_file.h"

namespace tessary {

namespace fs = std::filesystem;

namespace {

// The items of a segment record in file order: the inputs, the log and the
// results, then SN (the only number), then geometry and location.
constexpr std::array<Cell Segment::*, 16> kItemsBeforeSN = {
    &Segment::ilsl, &Segment::iusl, &Segment::da,  &Segment::q,    &Segment::s, &Segment::b,
    &Segment::z1,   &Segment::z2,   &Segment::ei,  &Segment::log,  &Segment::n, &Segment::v,
    &Segment::Dn,   &Segment::Dp,   &Segment::D50, &Segment::Type,
};
constexpr std::array<Cell Segment::*, 2> kItemsAfterSN = {&Segment::cg, &Segment::side};

// 16 + 1 + 2 = 19 items.
constexpr std::size_t kItemsPerRecord = kItemsBeforeSN.size() + 1 + kItemsAfterSN.size();
constexpr std::string_view kRecordEnd = "\r\n";

// What the designer calls each item, in file order.
constexpr std::array<std::string_view, 8> kHeaderItemNames = {
    "project number",      "county",        "lower station limit", "upper station limit",
    "project description", "segment count", "entry date",          "design return period"};
constexpr std::array<std::string_view, kItemsPerRecord> kSegmentItemNames = {
    "start station",
    "end station",
    "drainage area",
    "discharge",
    "slope",
    "bottom width",
    "left side slope",
    "right side slope",
    "erosion index",
    "result log",
    "roughness coefficient",
    "velocity",
    "flow depth",
    "depth of protection",
    "D50",
    "lining type",
    "segment index",
    "channel geometry",
    "channel location"};
// The Tessary project file's items of a segment beyond the older file's, numbered on.
constexpr std::array<std::string_view, 2> kTessarySegmentItemNames = {"runoff coefficient",
                                                                      "time of concentration"};
constexpr int kSegmentCountItem = 6;
// Item numbers count from 1: SN is item 17, and its name stands at index 16.
constexpr int kSerialNumberItem = static_cast<int>(kItemsBeforeSN.size()) + 1;

// ---- writing ----

// Writes the records and notes, item by item, what the reader or the code
// page will make of them.
class ProjectWriter {
  public:
    ProjectWriter(std::size_t expectedSize, std::string memory) {
        written_.bytes = std::move(memory);
        written_.bytes.clear();
        written_.bytes.reserve(expectedSize);
    }

    // Starts at item 1, as EndItem moves on only after an item is written; ItemReader starts at 0,
    // as it counts before it reads.
    void StartRecord(int record) { place_ = ItemPlace{record, 1}; }
    void EndItem() {
        written_.bytes += ',';
        ++place_.item;
    }
    // No comma precedes the line end, since the line end itself separates the last item from the
    // next record.
    void EndRecord() { written_.bytes += kRecordEnd; }

    void AppendText(std::string_view utf8) {
        std::string& out = written_.bytes;
        out += '"';
        const std::size_t start = out.size();
        if (!AppendUtf8AsCp1252(out, utf8)) {
            written_.lostCharacters.push_back(place_);
        }
        if (TurnsQuotesIntoApostrophes(utf8)) {
            std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '"', '\'');
            written_.turnedQuotes.push_back(place_);
        }
        if (out.size() - start > kMaxProjectItemBytes && !written_.refusal) {
            written_.refusal = ItemTooLongRefusal(place_);
        }
        out += '"';
    }

    void AppendCell(const Cell& cell) {
        if (cell.IsSet()) {
            AppendText(cell.Text());
        }
    }

    // Plain decimal, as short as reads back to the same value: 0, 1, 12, 2.5.
    void AppendNumber(double value) {
        if (value == 0) {
            value = 0;  // no sign on a negative zero
        }
        // Fixed notation can be long: the largest double has 309 digits, and the smallest, about
        // 5e-324, takes 326 characters (a zero, the point, 323 zeros and a 5).
        std::array<char, 400> buffer{};
        const std::to_chars_result result = std::to_chars(
            buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
        if (result.ec == std::errc()) {
            // to_chars writes no terminating zero; result.ptr marks the end.
            written_.bytes.append(buffer.data(), result.ptr);
        }
    }

    // The comma comes after each item before SN and ahead of each item after it, which makes 16 +
    // 2 = 18 commas for 19 items. The separators are written even when a cell or SN is unset, as
    // the reader knows an item only by its position.
    void AppendRecord(const Segment& row) {
        for (const auto field : kItemsBeforeSN) {
            AppendCell(row.*field);
            EndItem();
        }
        if (row.SN) {
            AppendNumber(*row.SN);
        }
        for (const auto field : kItemsAfterSN) {
            EndItem();
            AppendCell(row.*field);
        }
        EndRecord();
    }

    [[nodiscard]] ProjectFileBytes Finish() {
        if (written_.bytes.size() > kMaxProjectFileBytes && !written_.refusal) {
            written_.refusal = ProjectTooLargeRefusal();
        }
        return std::move(written_);
    }

    [[nodiscard]] std::string& Bytes() { return written_.bytes; }

  private:
    ProjectFileBytes written_;
    ItemPlace place_;
};

// An upper bound of the file's size, exact for ASCII texts, so that the
// output is allocated once.
std::size_t EstimateSize(const Project& header, const SegmentTable& table,
                         std::string_view entryDate) {
    std::size_t size = header.pn.Text().size() + header.co.Text().size() +
                       header.lsl.Text().size() + header.usl.Text().size() +
                       header.ProjectDesc.Text().size() + kEntryDatePrefix.size() +
                       entryDate.size() + 64;
    constexpr std::size_t kPerRecord = kItemsPerRecord * 3 + 32;
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        size += kPerRecord;
        for (const auto field : kItemsBeforeSN) {
            size += (row.*field).Text().size();
        }
        for (const auto field : kItemsAfterSN) {
            size += (row.*field).Text().size();
        }
    }
    return size;
}

// ---- reading ----

// Text after a closing quote is named in the message for this many items.
constexpr std::size_t kNamedUnreadItems = 10;

// Reads the items one after another and knows where it stands, so that a
// failure names its item, and notes what it passes over.
class ItemReader {
  public:
    explicit ItemReader(std::string_view bytes)
        : bytes_(bytes), items_(bytes, kMaxProjectItemBytes) {}

    void StartRecord(int record) { place_ = ItemPlace{record, 0}; }

    // The next item of the record; nullopt, with the failure noted, when there is none.
    std::optional<FileItem> Next() {
        ++place_.item;
        std::optional<FileItem> item = items_.Next();
        if (item && item->textAfterQuote) {
            if (unread_.textAfterQuote.size() < kNamedUnreadItems) {
                unread_.textAfterQuote.push_back(place_);
            }
            ++unread_.textAfterQuoteCount;
        }
        if (!item) {
            switch (items_.Fault()) {
                case ItemFault::EndOfFile:
                    Fail("the file ends before " + ItemPosition(place_));
                    break;
                case ItemFault::NeverClosed:
                    FailHere("opens a double quote that is never closed");
                    break;
                case ItemFault::TooLong:
                    FailHere("is longer than " + Megabytes(kMaxProjectItemBytes));
                    break;
            }
        }
        return item;
    }

    // A later call replaces the reason, so the reading functions return as soon as an item fails.
    void Fail(std::string reason) { failure_ = std::move(reason); }
    // The current item is wrong in itself.
    void FailHere(std::string_view what) { Fail(ItemPosition(place_) + " " + std::string(what)); }

    [[nodiscard]] std::string TakeFailure() { return std::move(failure_); }
    [[nodiscard]] std::size_t Remaining() const { return items_.Remaining(); }

    // What was passed over, and the records that follow the counted ones.
    [[nodiscard]] UnreadParts TakeUnread(int countedRecords) {
        unread_.countedRecords = countedRecords;
        unread_.fileRecords = countedRecords + RecordsAfter();
        return std::move(unread_);
    }

  private:
    // The records in the rest of the bytes, a part of one counted as one.
    // The blank lines and spaces that editors leave at the end hold none.
    [[nodiscard]] int RecordsAfter() const {
        std::string_view rest = bytes_.substr(bytes_.size() - items_.Remaining());
        while (!rest.empty() &&
               (rest.back() == ' ' || rest.back() == '\r' || rest.back() == '\n')) {
            rest.remove_suffix(1);
        }
        FileItemScanner after(rest, kMaxProjectItemBytes);
        std::size_t items = 0;
        while (after.Next()) {
            ++items;
        }
        if (after.Fault() != ItemFault::EndOfFile) {
            ++items;  // the part that could not be read as an item is one too
        }
        return static_cast<int>((items + kItemsPerRecord - 1) / kItemsPerRecord);
    }

    std::string_view bytes_;
    FileItemScanner items_;
    ItemPlace place_;
    std::string failure_;
    UnreadParts unread_;
};

std::string ReadText(const FileItem& item) {
    return Cp1252ToUtf8(item.text);
}

Cell ReadCell(const FileItem& item) {
    if (item.Unset()) {
        return Cell();
    }
    return Cell(ReadText(item));
}

// false when the item is not a number that a double can hold.
bool ReadSerialNumber(const FileItem& item, std::optional<double>& SN) {
    // An item of spaces, quoted or not, means that the segment has no SN, which differs from an SN
    // of 0.
    if (IsBlank(item.text)) {
        SN.reset();
        return true;
    }
    // Lenient about what follows the number: "12 a" gives 12, and a text without a leading number
    // gives 0. Only a number too large for a double fails.
    SN = ReadLeadingNumber(item.text);
    return SN.has_value();
}

// Hands each of the record's items for `fields` to `take` in order; false
// when one is missing.
template <std::size_t N, class TakeCell>
bool ReadCells(ItemReader& items, const std::array<Cell Segment::*, N>& fields,
               const TakeCell& take) {
    for (const auto field : fields) {
        const std::optional<FileItem> item = items.Next();
        if (!item) {
            return false;
        }
        take(field, *item);
    }
    return true;
}

// Reads one record's items in order, each cell's to `take` with its member;
// false when an item is missing or the serial number cannot be read. A cell
// is any text, so only the items and the serial number can fail.
template <class TakeCell>
bool ReadRecordItems(ItemReader& items, std::optional<double>& SN, const TakeCell& take) {
    if (!ReadCells(items, kItemsBeforeSN, take)) {
        return false;
    }
    const std::optional<FileItem> serial = items.Next();
    if (!serial) {
        return false;
    }
    if (!ReadSerialNumber(*serial, SN)) {
        items.FailHere("(" + std::string(kSegmentItemNames[kSerialNumberItem - 1]) +
                       ") is a number too large to hold");
        return false;
    }
    return ReadCells(items, kItemsAfterSN, take);
}

std::optional<Segment> ReadRecord(ItemReader& items) {
    Segment row;
    const auto keep = [&row](Cell Segment::*field, const FileItem& item) {
        row.*field = ReadCell(item);
    };
    if (!ReadRecordItems(items, row.SN, keep)) {
        return std::nullopt;
    }
    return row;
}

// The same record read for its failure only, keeping none of its cells.
bool PassRecord(ItemReader& items) {
    std::optional<double> SN;
    return ReadRecordItems(items, SN, [](Cell Segment::*, const FileItem&) {});
}

// The count is kept beside the project only until the rows are read; afterwards the table itself
// holds it.
struct Header {
    Project project;
    int segmentCount = 0;
};

std::optional<Header> ReadHeader(ItemReader& items) {
    items.StartRecord(0);
    Header header;
    for (Cell* field : {&header.project.pn, &header.project.co, &header.project.lsl,
                        &header.project.usl, &header.project.ProjectDesc}) {
        const std::optional<FileItem> item = items.Next();
        if (!item) {
            return std::nullopt;
        }
        *field = ReadText(*item);
    }
    const std::optional<FileItem> count = items.Next();
    if (!count) {
        return std::nullopt;
    }
    const std::optional<int> segmentCount =
        ReadWholeNumber(count->text, SegmentTable::kMaxSegments);
    if (!segmentCount) {
        items.FailHere("(" + std::string(kHeaderItemNames[kSegmentCountItem - 1]) +
                       ") is not a whole number from 0 to " +
                       std::to_string(SegmentTable::kMaxSegments));
        return std::nullopt;
    }
    header.segmentCount = *segmentCount;
    const std::optional<FileItem> entryDate = items.Next();
    if (!entryDate) {
        return std::nullopt;
    }
    header.project.entryDateText = ReadText(*entryDate);
    return header;
}

}  // namespace

std::string ItemPosition(ItemPlace place) {
    return "item " + std::to_string(place.item) + " of " +
           (place.record == 0 ? std::string("the header record")
                              : "segment record " + std::to_string(place.record));
}

std::string ItemName(ItemPlace place) {
    const auto named = [&place](const auto& names) {
        const auto index = static_cast<std::size_t>(place.item - 1);
        return index < names.size() ? std::string(names[index]) : ItemPosition(place);
    };
    if (place.record == 0) {
        return named(kHeaderItemNames);
    }
    const std::string of = " of segment " + std::to_string(place.record);
    if (const auto beyond = static_cast<std::size_t>(place.item) - kSegmentItemNames.size() - 1;
        place.item > static_cast<int>(kSegmentItemNames.size()) &&
        beyond < kTessarySegmentItemNames.size()) {
        return std::string(kTessarySegmentItemNames[beyond]) + of;
    }
    return named(kSegmentItemNames) + of;
}

std::string ItemTooLongRefusal(ItemPlace place) {
    return "the " + ItemName(place) + " is longer than " + Megabytes(kMaxProjectItemBytes) +
           ", more than an item of a project file may hold";
}

std::string ProjectTooLargeRefusal() {
    return "the project is larger than " + Megabytes(kMaxProjectFileBytes) +
           ", more than a project file may hold";
}

std::string UnreadParts::Describe() const {
    std::string text;
    const auto add = [&text](const std::string& sentence) {
        text += text.empty() ? "" : "; ";
        text += sentence;
    };
    if (fileRecords > countedRecords) {
        const int beyond = fileRecords - countedRecords;
        add("the file holds " + std::to_string(fileRecords) +
            (fileRecords == 1 ? " segment record" : " segment records") + ", its count says " +
            std::to_string(countedRecords) + ": " + std::to_string(beyond) +
            (beyond == 1 ? " was" : " were") + " not read");
    }
    for (const ItemPlace& place : textAfterQuote) {
        add((place.record == 0 ? std::string("the header")
                               : "segment " + std::to_string(place.record)) +
            ", item " + std::to_string(place.item) + ": text after the closing quote was not read");
    }
    const int unnamed = textAfterQuoteCount - static_cast<int>(textAfterQuote.size());
    if (unnamed > 0) {
        add("and in " + std::to_string(unnamed) + " more item" + (unnamed == 1 ? "" : "s"));
    }
    return text;
}

// The only way to a ProjectLoad without a project, as the default constructor is private.
ProjectLoad ProjectLoad::Failed(std::string reason) {
    ProjectLoad failed;
    failed.failure_ = std::move(reason);
    return failed;
}

namespace {

// The records in order; `stopOverLimit` ends the writing once the file is
// over its limit, as such bytes are never saved.
ProjectFileBytes WriteRecords(const Project& header, const SegmentTable& table,
                              std::string_view entryDateText, bool stopOverLimit,
                              std::string memory = {}) {
    ProjectWriter writer(EstimateSize(header, table, entryDateText), std::move(memory));
    writer.StartRecord(0);
    for (const Cell* field :
         {&header.pn, &header.co, &header.lsl, &header.usl, &header.ProjectDesc}) {
        writer.AppendText(field->Text());
        writer.EndItem();
    }
    writer.Bytes() += std::to_string(table.SegmentCount());
    writer.EndItem();
    writer.AppendText(entryDateText);
    writer.EndRecord();
    for (int i = 0; i < table.SegmentCount(); ++i) {
        if (stopOverLimit && writer.Bytes().size() > kMaxProjectFileBytes) {
            break;
        }
        writer.StartRecord(i + 1);
        writer.AppendRecord(table.Row(i));
    }
    return writer.Finish();
}

}  // namespace

ProjectFileBytes WriteCheckedProjectFile(const Project& header, const SegmentTable& table,
                                         std::string_view entryDate) {
    return WriteRecords(header, table, std::string(kEntryDatePrefix) + std::string(entryDate),
                        true);
}

std::string WriteProjectFile(const Project& header, const SegmentTable& table,
                             std::string_view entryDate) {
    return WriteRecords(header, table, std::string(kEntryDatePrefix) + std::string(entryDate),
                        false)
        .bytes;
}

ProjectFileBytes WriteOlderProjectFile(const Project& header, const SegmentTable& table,
                                       std::string_view entryDateText, std::string memory) {
    return WriteRecords(header, table, entryDateText, true, std::move(memory));
}

namespace {

// The header once the rest of the bytes can hold its counted records; none,
// with the failure, when not.
std::optional<Header> ReadCountedHeader(std::string_view bytes, ItemReader& items,
                                        std::string& failure) {
    if (bytes.size() > kMaxProjectFileBytes) {
        failure = "the file is larger than " + Megabytes(kMaxProjectFileBytes);
        return std::nullopt;
    }
    std::optional<Header> header = ReadHeader(items);
    if (!header) {
        failure = items.TakeFailure();
        return std::nullopt;
    }
    // Every item takes at least one byte: a count the remaining bytes cannot
    // hold fails before the rows are made.
    const std::size_t count = static_cast<std::size_t>(header->segmentCount);
    if (count * kItemsPerRecord > items.Remaining()) {
        failure = "the segment count is " + std::to_string(count) +
                  ", more segment records than the rest of the file holds";
        return std::nullopt;
    }
    return header;
}

}  // namespace

ProjectLoad ReadProjectFile(std::string_view bytes) {
    ItemReader items(bytes);
    std::string failure;
    std::optional<Header> header = ReadCountedHeader(bytes, items, failure);
    if (!header) {
        return ProjectLoad::Failed(std::move(failure));
    }
    LoadedProject loaded;
    loaded.header = std::move(header->project);
    if (header->segmentCount > 0) {
        loaded.table.ResizePreserving(header->segmentCount);
    }
    for (int i = 0; i < header->segmentCount; ++i) {
        items.StartRecord(i + 1);
        std::optional<Segment> row = ReadRecord(items);
        if (!row) {
            return ProjectLoad::Failed(items.TakeFailure());
        }
        loaded.table.StoreRow(i, std::move(*row));
    }
    // Whatever follows the counted records is not read, as it never was:
    // files that other tools or editors left with extra lines still open.
    // It is noted, so that the designer knows before saving over the file.
    loaded.unread = items.TakeUnread(header->segmentCount);
    return loaded;
}

std::optional<std::string> ProjectFileRefusal(std::string_view bytes) {
    ItemReader items(bytes);
    std::string failure;
    const std::optional<Header> header = ReadCountedHeader(bytes, items, failure);
    if (!header) {
        return failure;
    }
    for (int i = 0; i < header->segmentCount; ++i) {
        items.StartRecord(i + 1);
        if (!PassRecord(items)) {
            return items.TakeFailure();
        }
    }
    return std::nullopt;
}

FileBytes ReadProjectBytes(const fs::path& path, std::size_t padding) {
    std::string bytes;
    if (std::optional<std::string> failure = ReadProjectBytesInto(path, padding, bytes)) {
        return FileBytes{std::nullopt, std::move(*failure)};
    }
    return FileBytes{std::move(bytes), {}};
}

std::optional<std::string> ReadProjectBytesInto(const fs::path& path, std::size_t padding,
                                                std::string& bytes) {
    // Not blocking, so that a named pipe chosen by mistake fails instead of
    // waiting for a writer; fstat then turns it away.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) {
        return ErrorReason(LastError());
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return ErrorReason(LastError());
    }
    if (!S_ISREG(status.st_mode)) {
        return NotARegularFileReason(status.st_mode);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxProjectFileBytes) {
        return "the file is larger than " + Megabytes(kMaxProjectFileBytes);
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    bytes.reserve(size + padding);
    // Made longer only: what it held before is written over by the read.
    if (bytes.size() < size) {
        bytes.resize(size);
    }
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ReadSome(fd.get(), bytes.data() + filled, size - filled);
        if (got < 0) {
            return "reading failed: " + ErrorReason(LastError());
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return std::nullopt;
}

ProjectLoad LoadProjectFile(const fs::path& path) {
    FileBytes read = ReadProjectBytes(path);
    if (!read.bytes) {
        return ProjectLoad::Failed(std::move(read.failure));
    }
    return ReadProjectFile(*read.bytes);
}

SaveResult SaveProjectFile(const fs::path& path, const ProjectFileBytes& written,
                           const SaveOperations& operations) {
    // Returns before the disk is touched. The error code stays empty, since no system call failed.
    if (written.refusal) {
        return {SaveFailure{SaveStep::CheckContent, {}, *written.refusal}};
    }
    return SaveFileAtomically(path, written.bytes, operations);
}

std::string ShortDate(int year, int month, int day) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string TodayShortDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 126 and 11 stand for December 2026.
    return ShortDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace tessary
