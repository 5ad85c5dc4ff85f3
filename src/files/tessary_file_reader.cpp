#include <simdjson.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/cp1252.h"
#include "files/json_refusal.h"
#include "files/json_text.h"
#include "files/posix_file.h"
#include "files/tessary_file.h"
#include "files/tessary_layout.h"

namespace tessary {
namespace {

namespace layout = tessary_layout;
namespace ondemand = simdjson::ondemand;
using ondemand::json_type;

static_assert(kTessaryReadPadding >= simdjson::SIMDJSON_PADDING);

// The document is read on demand, value by value, into the project: there is
// no copy of the whole document in between, whose memory would cost more
// than the reading. What the document's JSON does wrong is found on the way
// (a JsonFault); what this version refuses of it, a DocumentRefusal. Both are thrown
// inside the reader only and caught where it starts, so that every check can
// stop the reading in one line.
struct DocumentRefusal {
    std::string reason;
};
struct JsonFault {
    simdjson::error_code error;
};

template <typename T>
T Take(simdjson::simdjson_result<T> result) {
    T value{};
    if (const simdjson::error_code error = std::move(result).get(value)) {
        throw JsonFault{error};
    }
    return value;
}

// Where a value stands, turned into a JSON pointer only when a refusal names
// it: "/segments/4/location (segment 5)".
class Place {
  public:
    Place() = default;

    [[nodiscard]] Place Member(std::string_view name) const { return Place(this, name, -1); }
    [[nodiscard]] Place Element(int index) const { return Place(this, {}, index); }
    [[nodiscard]] Place SegmentAt(int index) const {
        Place place(this, {}, index);
        place.segment_ = index;
        return place;
    }

    [[nodiscard]] std::string Pointer() const {
        if (parent_ == nullptr) {
            return {};
        }
        std::string pointer = parent_->Pointer() + '/';
        if (index_ >= 0) {
            return pointer + std::to_string(index_);
        }
        // "~" and "/" in a name are escaped, as a JSON pointer has them.
        for (const char c : name_) {
            pointer += c == '~'   ? std::string_view("~0")
                       : c == '/' ? "~1"
                                  : std::string_view(&c, 1);
        }
        return pointer;
    }

    [[nodiscard]] std::string Where() const {
        const int segment = SegmentIndex();
        return segment < 0 ? Pointer()
                           : Pointer() + " (segment " + std::to_string(segment + 1) + ")";
    }

  private:
    Place(const Place* parent, std::string_view name, int index)
        : parent_(parent), name_(name), index_(index) {}

    [[nodiscard]] int SegmentIndex() const {
        for (const Place* place = this; place != nullptr; place = place->parent_) {
            if (place->segment_ >= 0) {
                return place->segment_;
            }
        }
        return -1;
    }

    const Place* parent_ = nullptr;
    std::string_view name_;
    int index_ = -1;
    int segment_ = -1;
};

[[noreturn]] void Refuse(const Place& place, const std::string& what) {
    throw DocumentRefusal{place.Where() + " " + what};
}

// The token of a scalar without the blanks after it.
std::string_view Token(ondemand::value& value) {
    std::string_view token = value.raw_json_token();
    const std::size_t last = token.find_last_not_of(" \t\r\n");
    return token.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// A whole number past what 64 bits hold is no number to the document's
// parser; any other reads as a double.
double ReadNumber(ondemand::value& value) {
    if (Take(value.get_number_type()) == ondemand::number_type::unsigned_integer) {
        return static_cast<double>(Take(value.get_uint64()));
    }
    return Take(value.get_double());
}

// A value's JSON as the document holds it, the value read past. A value
// passed over unread would be checked less strictly than one read: every
// value is read, and an object's or a list's JSON is checked whole by
// Minified.
std::string_view RawJson(ondemand::value& value) {
    switch (Take(value.type())) {
        case json_type::object: {
            ondemand::object object = Take(value.get_object());
            return Take(object.raw_json());
        }
        case json_type::array: {
            ondemand::array array = Take(value.get_array());
            return Take(array.raw_json());
        }
        case json_type::string: {
            const std::string_view token = Token(value);
            Take(value.get_raw_json_string());
            return token;
        }
        case json_type::number: {
            const std::string_view token = Token(value);
            static_cast<void>(ReadNumber(value));
            return token;
        }
        case json_type::boolean: {
            const std::string_view token = Token(value);
            Take(value.get_bool());
            return token;
        }
        case json_type::null:
            break;
    }
    const std::string_view token = Token(value);
    if (!Take(value.is_null())) {
        throw JsonFault{simdjson::N_ATOM_ERROR};
    }
    return token;
}

// The JSON checked whole and written without blanks, as a later version's
// member is kept and a refusal shows a value.
std::string Minified(std::string_view json) {
    simdjson::dom::parser parser;
    simdjson::dom::element element;
    if (const simdjson::error_code error = parser.parse(json.data(), json.size()).get(element)) {
        throw JsonFault{error};
    }
    return simdjson::minify(element);
}

// What a value is, as a refusal names it: "a text", "a number", "null".
std::string Kind(ondemand::value& value) {
    switch (Take(value.type())) {
        case json_type::array:
            return "a list";
        case json_type::object:
            return "an object";
        case json_type::string:
            return "a text";
        case json_type::number:
            return "a number";
        case json_type::boolean:
            return Take(value.get_bool()) ? "true" : "false";
        case json_type::null:
            break;
    }
    return "null";
}

// A value as the document has it, cut short: "\"geojson\"", "2".
std::string Shown(std::string_view json) {
    constexpr std::size_t kShown = 40;
    std::string shown = Minified(json);
    if (shown.size() > kShown) {
        shown.resize(kShown);
        shown += "...";
    }
    return shown;
}

// The character at the start of a well-formed UTF-8 text, and its code:
// "\"→\" (U+2192)".
std::string CharacterName(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length && i < text.size(); ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string code;
    for (char32_t rest = c; rest != 0 || code.size() < 4; rest >>= 4) {
        code.insert(code.begin(), kHex[rest & 0xF]);
    }
    return "\"" + std::string(text.substr(0, length)) + "\" (U+" + code + ")";
}

// A text's escapes undone, of any character UTF-8 has (which the parser
// has checked): a text that only a Tessary project file holds, never the
// older one. Its token ends in the closing quote: the parser has found where
// every text ends.
std::string Utf8TextOf(ondemand::value& value, const Place& place) {
    if (Take(value.type()) != json_type::string) {
        Refuse(place, "must be a text, not " + Kind(value));
    }
    const std::string_view token = Token(value);
    Take(value.get_raw_json_string());
    const std::string_view json = token.substr(1, token.size() - 2);
    std::string text;
    text.reserve(json.size());
    if (!AppendJsonUnescaped(text, json)) {
        throw JsonFault{simdjson::STRING_ERROR};
    }
    return text;
}

// A text that the older project file holds too: of its code page's characters.
std::string TextOf(ondemand::value& value, const Place& place) {
    std::string text = Utf8TextOf(value, place);
    // Nearly every text is ASCII, which the code page holds byte for byte.
    const bool ascii = IsAscii(text);
    if (!ascii) {
        if (const std::optional<std::size_t> at = FirstCharacterOutsideCp1252(text)) {
            Refuse(place, "holds " + CharacterName(std::string_view(text).substr(*at)) +
                              ", which the older project file's code page (Windows-1252) lacks");
        }
    }
    // The code page takes no more bytes than UTF-8: only a long text can be too long.
    if (text.size() > kMaxProjectItemBytes &&
        (ascii || MeasureAsCp1252(text).length > kMaxProjectItemBytes)) {
        Refuse(place, "is longer than " + Megabytes(kMaxProjectItemBytes));
    }
    return text;
}

// A number, and its JSON for a refusal that shows it.
struct Number {
    double value;
    std::string_view json;
};

Number NumberOf(ondemand::value& value, const Place& place) {
    if (Take(value.type()) != json_type::number) {
        Refuse(place, "must be a number, not " + Kind(value));
    }
    const std::string_view json = Token(value);
    return {ReadNumber(value), json};
}

ondemand::object ObjectOf(ondemand::value& value, const Place& place) {
    if (Take(value.type()) != json_type::object) {
        Refuse(place, "must be an object, not " + Kind(value));
    }
    return Take(value.get_object());
}

// A member's name. The names of this version need no escape and are taken
// where they stand; any other is unescaped.
std::string_view NameOf(ondemand::field& field) {
    const char* const raw = field.key().raw();
    const char* end = raw;
    while (*end != '"' && *end != '\\') {
        ++end;
    }
    if (*end == '"') {
        return {raw, static_cast<std::size_t>(end - raw)};
    }
    return Take(field.unescaped_key());
}

// The members of one object that this version knows, by their places in a
// table of names: each may come once, and the required ones, the table's
// first, must come. The name after the last one found is tried first, as the
// writer orders them.
template <typename Table>
class KnownMembers {
  public:
    KnownMembers(const Table& table, const Place& place, std::size_t required)
        : table_(table), place_(place), required_(required) {}

    // The member's place in the table, none for a member this version does not know.
    std::optional<std::size_t> Find(std::string_view name, const Place& member) {
        for (std::size_t tried = 0; tried < table_.size(); ++tried) {
            const std::size_t i = (next_ + tried) % table_.size();
            if (table_[i].name == name) {
                if ((seen_ & (1u << i)) != 0) {
                    Refuse(member, "appears twice");
                }
                seen_ |= 1u << i;
                next_ = i + 1;
                return i;
            }
        }
        return std::nullopt;
    }

    void RequireAll() const {
        for (std::size_t i = 0; i < required_ && i < table_.size(); ++i) {
            if ((seen_ & (1u << i)) == 0) {
                Refuse(place_.Member(table_[i].name), "is missing");
            }
        }
    }

  private:
    const Table& table_;
    const Place& place_;
    std::size_t required_;
    std::uint32_t seen_ = 0;
    std::size_t next_ = 0;
};

struct Named {
    std::string_view name;
};

// A member this version does not know, kept as it came; a name twice is
// refused as a known one is.
void KeepLater(LaterMembers& later, std::string_view name, ondemand::value& value,
               const Place& member) {
    for (const LaterMember& kept : later) {
        if (kept.name == name) {
            Refuse(member, "appears twice");
        }
    }
    later.push_back(LaterMember{std::string(name), Minified(RawJson(value))});
}

// Calls `read(index, value, place)` for each known member and keeps the
// others; the table's first `required` members must come.
template <typename Table, typename Read>
void ReadMembers(ondemand::object& object, const Place& place, const Table& table,
                 std::size_t required, LaterMembers& later, Read&& read) {
    KnownMembers<Table> known(table, place, required);
    for (auto member : object) {
        ondemand::field field = Take(member);
        const std::string_view name = NameOf(field);
        const Place memberPlace = place.Member(name);
        if (const std::optional<std::size_t> index = known.Find(name, memberPlace)) {
            read(*index, field.value(), memberPlace);
        } else {
            KeepLater(later, name, field.value(), memberPlace);
        }
    }
    known.RequireAll();
}

template <typename Table, typename Read>
void ReadMembers(ondemand::value& value, const Place& place, const Table& table,
                 std::size_t required, LaterMembers& later, Read&& read) {
    ondemand::object object = ObjectOf(value, place);
    ReadMembers(object, place, table, required, later, std::forward<Read>(read));
}

Project ReadHeader(ondemand::value& value, const Place& place, LaterMembers& later) {
    Project header;
    ReadMembers(value, place, layout::kHeaderMembers, layout::kHeaderMembers.size(), later,
                [&header](std::size_t i, ondemand::value& member, const Place& memberPlace) {
                    header.*layout::kHeaderMembers[i].field = TextOf(member, memberPlace);
                });
    return header;
}

QuantityAssumptions ReadAssumptions(ondemand::value& value, const Place& place,
                                    LaterMembers& later) {
    static constexpr std::array<Named, layout::kAssumptionMembers.size() + 1> kNames = {{
        {layout::kAssumptionMembers[0].name},
        {layout::kAssumptionMembers[1].name},
        {layout::kAssumptionMembers[2].name},
        {layout::kAssumptionMembers[3].name},
        {layout::kFilterFabric},
    }};
    QuantityAssumptions assumptions;
    ReadMembers(value, place, kNames, kNames.size(), later,
                [&assumptions](std::size_t i, ondemand::value& member, const Place& memberPlace) {
                    if (i == layout::kAssumptionMembers.size()) {
                        if (Take(member.type()) != json_type::boolean) {
                            Refuse(memberPlace, "must be true or false, not " + Kind(member));
                        }
                        assumptions.filterFabric = Take(member.get_bool());
                        return;
                    }
                    const Number number = NumberOf(member, memberPlace);
                    if (!(number.value > 0)) {
                        Refuse(memberPlace, "must be a positive number, not " + Shown(number.json));
                    }
                    // Beyond any lining, and hundreds of digits in the summary.
                    if (number.value > kLargestAssumption) {
                        Refuse(memberPlace, "must be at most 1000, not " + Shown(number.json));
                    }
                    assumptions.*layout::kAssumptionMembers[i].value = number.value;
                });
    return assumptions;
}

RainfallForm RainfallFormOf(ondemand::value& value, const Place& place) {
    const std::string_view json = Token(value);
    const std::string name = Utf8TextOf(value, place);
    for (const layout::RainfallFormName& form : layout::kRainfallForms) {
        if (form.name == name) {
            return form.form;
        }
    }
    Refuse(place, "must be \"noaa_atlas_14\", \"idf_equations\" or \"intensity_table\", not " +
                      Shown(json));
}

// No file's name without its folder is longer.
constexpr std::size_t kLongestFileName = 4096;

// The rainfall's text is read again by its form's reader: a text that the
// reader refuses refuses the document, with the line and the reason.
ProjectRainfall ReadRainfall(ondemand::value& value, const Place& place) {
    static constexpr std::array<Named, 4> kNames = {{{layout::kRainfallForm},
                                                     {layout::kRainfallFileName},
                                                     {layout::kRainfallFileDate},
                                                     {layout::kRainfallText}}};
    RainfallForm form = RainfallForm::IntensityTable;
    RainfallFile file;
    std::string text;
    LaterMembers later;
    ReadMembers(
        value, place, kNames, kNames.size(), later,
        [&](std::size_t i, ondemand::value& member, const Place& memberPlace) {
            if (i == 0) {
                form = RainfallFormOf(member, memberPlace);
            } else if (i == 1) {
                file.name = Utf8TextOf(member, memberPlace);
                if (file.name.size() > kLongestFileName) {
                    Refuse(memberPlace, "is longer than any file's name");
                }
            } else if (i == 2) {
                const std::string_view json = Token(member);
                const std::string date = Utf8TextOf(member, memberPlace);
                file.date = ParseCalendarDate(date);
                if (!date.empty() && !file.date) {
                    Refuse(memberPlace,
                           "must be a date such as \"2026-03-14\" or empty, not " + Shown(json));
                }
            } else {
                text = Utf8TextOf(member, memberPlace);
            }
        });
    Refusable<ProjectRainfall> read = ReadProjectRainfall(form, std::move(text), file);
    if (!read) {
        const Refusal& refusal = read.Refused();
        throw DocumentRefusal{place.Member(layout::kRainfallText).Where() +
                              (refusal.line > 0 ? ", " : " ") + refusal.Message()};
    }
    read->laterMembers = std::move(later);
    return std::move(*read);
}

ProjectSettings ReadSettings(ondemand::value& value, const Place& place, LoadedProject& loaded) {
    static constexpr std::array<Named, 3> kNames = {
        {{layout::kQuantityAssumptions}, {layout::kReposeAngle}, {layout::kRainfall}}};
    // A project without a rainfall has no member for it.
    constexpr std::size_t kRequired = 2;
    ProjectSettings settings;
    ReadMembers(
        value, place, kNames, kRequired, loaded.later.settings,
        [&settings, &loaded](std::size_t i, ondemand::value& member, const Place& memberPlace) {
            if (i == 0) {
                settings.quantities =
                    ReadAssumptions(member, memberPlace, loaded.later.quantityAssumptions);
                return;
            }
            if (i == 2) {
                loaded.rainfall = ReadRainfall(member, memberPlace);
                return;
            }
            const Number degrees = NumberOf(member, memberPlace);
            if (!IsReposeAngle(degrees.value)) {
                Refuse(memberPlace,
                       "must be above 0 and below 90 degrees, not " + Shown(degrees.json));
            }
            settings.stoneReposeDegrees = degrees.value;
        });
    return settings;
}

Segment ReadSegment(ondemand::value& value, const Place& place) {
    Segment row;
    ReadMembers(value, place, layout::kSegmentMembers, 0, row.laterMembers,
                [&row](std::size_t i, ondemand::value& member, const Place& memberPlace) {
                    const layout::SegmentMember& known = layout::kSegmentMembers[i];
                    if (known.cell == nullptr) {
                        row.SN = NumberOf(member, memberPlace).value;
                    } else {
                        row.*known.cell = Cell(TextOf(member, memberPlace));
                    }
                });
    return row;
}

// A list of more segments than a table holds is refused as that, whatever
// else is wrong in it.
[[noreturn]] void RefuseCount(ondemand::array& rows, const Place& place) {
    Take(rows.reset());
    const std::size_t count = Take(rows.count_elements());
    Refuse(place, "holds " + std::to_string(count) + " segments; a project holds at most " +
                      std::to_string(SegmentTable::kMaxSegments));
}

SegmentTable ReadSegments(ondemand::value& value, const Place& place) {
    if (Take(value.type()) != json_type::array) {
        Refuse(place, "must be a list, not " + Kind(value));
    }
    ondemand::array list = Take(value.get_array());
    constexpr auto kMost = static_cast<std::size_t>(SegmentTable::kMaxSegments);
    // Room for the most a table holds, the spare row included, so that no
    // row moves as they come: room not used is address space only. Counting
    // them first would take a pass of its own through the largest part of
    // the document.
    std::vector<Segment> rows;
    rows.reserve(kMost + 1);
    try {
        for (auto element : list) {
            if (rows.size() == kMost) {
                RefuseCount(list, place);
            }
            ondemand::value row = Take(element);
            rows.push_back(ReadSegment(row, place.SegmentAt(static_cast<int>(rows.size()))));
        }
    } catch (const DocumentRefusal&) {
        if (rows.size() < kMost) {
            std::size_t count = 0;
            Take(list.reset());
            if (list.count_elements().get(count) == simdjson::SUCCESS && count > kMost) {
                RefuseCount(list, place);
            }
        }
        throw;
    }
    // A list of none gives one empty row, as an older file that counts none.
    return SegmentTable::OfRows(std::move(rows));
}

// The format and its version come first: a document that is no Tessary
// project, or is of a later version, is told so, whatever else it holds.
void CheckFormat(ondemand::object& document, const Place& top) {
    ondemand::value format;
    if (document.find_field_unordered(layout::kFormat).get(format) != simdjson::SUCCESS) {
        throw DocumentRefusal{"is not a Tessary project: it has no \"format\""};
    }
    const bool text = Take(format.type()) == json_type::string;
    const std::string_view formatJson = RawJson(format);
    std::string name;
    if (!text || !AppendJsonUnescaped(name, formatJson.substr(1, formatJson.size() - 2)) ||
        name != layout::kFormatName) {
        throw DocumentRefusal{"is not a Tessary project: its \"format\" is " + Shown(formatJson)};
    }
    const Place versionPlace = top.Member(layout::kVersionMember);
    ondemand::value version;
    if (document.find_field_unordered(layout::kVersionMember).get(version) != simdjson::SUCCESS) {
        Refuse(versionPlace, "is missing");
    }
    const bool number = Take(version.type()) == json_type::number;
    const std::string_view versionJson = RawJson(version);
    const ondemand::number_type type =
        number ? Take(version.get_number_type()) : ondemand::number_type::floating_point_number;
    if (type == ondemand::number_type::floating_point_number) {
        Refuse(versionPlace, "must be a whole number, not " + Shown(versionJson));
    }
    const std::int64_t whole =
        type == ondemand::number_type::signed_integer ? Take(version.get_int64()) : 0;
    if (type == ondemand::number_type::unsigned_integer || whole > layout::kVersion) {
        throw DocumentRefusal{"This project was saved by a newer Tessary (format " +
                              Shown(versionJson) + "); this version reads format " +
                              std::to_string(layout::kVersion) + "."};
    }
    if (whole < 1) {
        Refuse(versionPlace, "must be a whole number from 1, not " + Shown(versionJson));
    }
    Take(document.reset());
}

// What a document that is no object is, as Kind names a value.
std::string KindOfDocument(ondemand::document& document, json_type type) {
    switch (type) {
        case json_type::array:
            return "a list";
        case json_type::string:
            return "a text";
        case json_type::number:
            return "a number";
        case json_type::boolean:
            return Take(document.get_bool()) ? "true" : "false";
        default:
            return "null";
    }
}

LoadedProject ReadDocument(ondemand::document& document) {
    const Place top;
    if (const json_type type = Take(document.type()); type != json_type::object) {
        throw DocumentRefusal{"is not a Tessary project: the document is " +
                              KindOfDocument(document, type) + ", not an object"};
    }
    ondemand::object root = Take(document.get_object());
    CheckFormat(root, top);
    static constexpr std::array<Named, 5> kNames = {{{layout::kFormat},
                                                     {layout::kVersionMember},
                                                     {layout::kHeader},
                                                     {layout::kSettings},
                                                     {layout::kSegments}}};
    LoadedProject loaded;
    loaded.format = ProjectFormat::Tessary;
    ReadMembers(root, top, kNames, kNames.size(), loaded.later.document,
                [&loaded](std::size_t i, ondemand::value& member, const Place& memberPlace) {
                    if (i < 2) {
                        static_cast<void>(RawJson(member));  // read by CheckFormat
                    } else if (i == 2) {
                        loaded.header = ReadHeader(member, memberPlace, loaded.later.header);
                    } else if (i == 3) {
                        loaded.settings = ReadSettings(member, memberPlace, loaded);
                    } else if (i == 4) {
                        loaded.table = ReadSegments(member, memberPlace);
                    }
                });
    // Nothing may follow the document.
    const char* after = nullptr;
    if (document.current_location().get(after) == simdjson::SUCCESS) {
        throw JsonFault{simdjson::TAPE_ERROR};
    }
    return loaded;
}

// The fault the document parser finds in the whole document, SUCCESS for
// well-formed JSON. Asked only of a document that is refused: it costs
// memory many times the document's size.
simdjson::error_code ParseFault(simdjson::padded_string_view bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    return parser.parse(bytes.data(), bytes.size(), false).get(root);
}

ProjectLoad ReadPadded(simdjson::padded_string_view bytes, ondemand::parser& parser) {
    try {
        ondemand::document document = Take(parser.iterate(bytes));
        LoadedProject loaded = ReadDocument(document);
        loaded.notKeptInOlderFormat = WhatTheOlderFormatCannotKeep(
            loaded.header, loaded.table, loaded.settings, loaded.rainfall, loaded.later);
        return loaded;
    } catch (const JsonFault& fault) {
        // Named as the parser of the whole document names it.
        const simdjson::error_code parsed = ParseFault(bytes);
        return ProjectLoad::Failed(
            JsonRefusal(bytes, parsed != simdjson::SUCCESS ? parsed : fault.error));
    } catch (const DocumentRefusal& refusal) {
        // A fault of the JSON anywhere comes before what this version
        // refuses of a well-formed document.
        if (const simdjson::error_code parsed = ParseFault(bytes)) {
            return ProjectLoad::Failed(JsonRefusal(bytes, parsed));
        }
        return ProjectLoad::Failed(refusal.reason);
    }
}

ProjectLoad ReadDocumentBytes(std::string_view bytes, std::size_t capacity,
                              ondemand::parser& parser) {
    if (bytes.size() > kMaxProjectFileBytes) {
        return ProjectLoad::Failed("the file is larger than " + Megabytes(kMaxProjectFileBytes));
    }
    // An editor may have put a byte order mark before the document.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
        capacity -= kByteOrderMark.size();
    }
    if (capacity >= bytes.size() + simdjson::SIMDJSON_PADDING) {
        return ReadPadded(simdjson::padded_string_view(bytes.data(), bytes.size(), capacity),
                          parser);
    }
    const simdjson::padded_string padded(bytes);
    return ReadPadded(padded, parser);
}

}  // namespace

struct TessaryParser::Memory {
    ondemand::parser parser;
};

TessaryParser::TessaryParser() : memory_(std::make_unique<Memory>()) {}

TessaryParser::~TessaryParser() = default;

ProjectLoad TessaryParser::Read(std::string_view bytes, std::size_t capacity) {
    return ReadDocumentBytes(bytes, capacity, memory_->parser);
}

ProjectLoad ReadTessaryFile(std::string_view bytes) {
    return TessaryParser().Read(bytes, bytes.size());
}

ProjectLoad ReadPaddedTessaryFile(const std::string& bytes) {
    return TessaryParser().Read(bytes, bytes.capacity());
}

}  // namespace tessary
