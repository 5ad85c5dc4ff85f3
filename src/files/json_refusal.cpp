/*
 * Puts a JSON parser's error into a sentence, with the place of the fault where it can be found.
 * The caller's error code chooses the words; the place comes from a second, on-demand parse of the
 * same bytes, which walks through the values in order until one fails to read. The parser's
 * location at that point becomes a byte offset, and then a line and a column. An empty input, a
 * lack of memory and broken UTF-8 are answered without that second parse.
 */
#include "files/json_refusal.h"

#include <optional>
#include <utility>

#include "files/cp1252.h"

namespace tessary {
namespace {

namespace ondemand = simdjson::ondemand;

// The document parser's bound on nesting. The walk stops there too, where
// the fault of a document nested too deep stands, and its parser is given
// room beyond it.
constexpr std::size_t kDeepest = simdjson::DEFAULT_MAX_DEPTH;

// Declared ahead because it and the two container walks call each other, one depth further for
// each level.
simdjson::error_code WalkValue(ondemand::value value, std::size_t depth);

simdjson::error_code WalkObject(ondemand::value value, std::size_t depth) {
    ondemand::object object;
    if (const simdjson::error_code error = value.get_object().get(object)) {
        return error;
    }
    for (auto member : object) {
        ondemand::field field;
        std::string_view key;
        if (const simdjson::error_code error = std::move(member).get(field)) {
            return error;
        }
        // The key is unescaped only to have its text checked; a bad escape in it stops the walk
        // here, before the member's value is read.
        if (const simdjson::error_code error = field.unescaped_key().get(key)) {
            return error;
        }
        if (const simdjson::error_code error = WalkValue(field.value(), depth + 1)) {
            return error;
        }
    }
    return simdjson::SUCCESS;
}

simdjson::error_code WalkArray(ondemand::value value, std::size_t depth) {
    ondemand::array array;
    if (const simdjson::error_code error = value.get_array().get(array)) {
        return error;
    }
    // The on-demand parser moves forward only, so each element is read to its end before the loop
    // asks for the next.
    for (auto element : array) {
        ondemand::value inner;
        if (const simdjson::error_code error = element.get(inner)) {
            return error;
        }
        if (const simdjson::error_code error = WalkValue(inner, depth + 1)) {
            return error;
        }
    }
    return simdjson::SUCCESS;
}

// Reads every value, so that the parser stops where the document goes wrong.
simdjson::error_code WalkValue(ondemand::value value, std::size_t depth) {
    // The root is at depth 1, so with a bound of 1024 a value at depth 1025 is turned away before
    // it is read, and the parser's location stays near it.
    if (depth > kDeepest) {
        return simdjson::DEPTH_ERROR;
    }
    ondemand::json_type type{};
    // This looks only at how the value begins. Each case below must still read the value, though
    // it drops the result, or a fault inside it would go unnoticed.
    if (const simdjson::error_code error = value.type().get(type)) {
        return error;
    }
    switch (type) {
        case ondemand::json_type::object:
            return WalkObject(value, depth);
        case ondemand::json_type::array:
            return WalkArray(value, depth);
        case ondemand::json_type::string: {
            std::string_view text;
            return value.get_string().get(text);
        }
        case ondemand::json_type::number: {
            double number = 0;
            return value.get_double().get(number);
        }
        case ondemand::json_type::boolean: {
            bool truth = false;
            return value.get_bool().get(truth);
        }
        case ondemand::json_type::null:
            break;
    }
    bool null = false;
    return value.is_null().get(null);
}

// Where the fault stands, as a byte offset: where the parser stops when it
// reads every value, or, when they all read, what follows the document.
std::optional<std::size_t> FaultOffset(std::string_view bytes) {
    // simdjson may read some bytes past the end of its input, so it needs a padded copy. The copy
    // holds the same bytes in the same order, so an offset in it is also an offset in `bytes`.
    const simdjson::padded_string padded(bytes);
    ondemand::parser parser;
    ondemand::document document;
    ondemand::value root;
    // Twice the walk's bound, so that WalkValue's own check stops a deep document before the
    // parser runs out of room. When any of these steps fails there is no offset, and the refusal
    // names no place.
    if (parser.allocate(padded.size(), 2 * kDeepest) != simdjson::SUCCESS ||
        parser.iterate(padded).get(document) != simdjson::SUCCESS ||
        document.get_value().get(root) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    // The error is dropped, as the caller already has one to put into words; only where the walk
    // stopped matters.
    static_cast<void>(WalkValue(root, 1));
    const char* location = nullptr;
    if (document.current_location().get(location) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(location - padded.data());
}

// "line 3, column 5", counting characters, not bytes, within the line.
std::string LineAndColumn(std::string_view bytes, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0u) != 0x80u) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string_view FaultWords(simdjson::error_code error) {
    switch (error) {
        case simdjson::TAPE_ERROR:
        case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
            return "a comma, a colon, a brace or a bracket is missing or out of place, or "
                   "something follows the document's end";
        case simdjson::STRING_ERROR:
        case simdjson::UNESCAPED_CHARS:
            return "a text holds an escape or a control character that JSON does not allow";
        case simdjson::UNCLOSED_STRING:
            return "a text's closing quote is missing";
        case simdjson::T_ATOM_ERROR:
        case simdjson::F_ATOM_ERROR:
        case simdjson::N_ATOM_ERROR:
            return "a word that is not true, false or null";
        case simdjson::NUMBER_ERROR:
        case simdjson::NUMBER_OUT_OF_RANGE:
            return "a number that is not well-formed, or too large to hold";
        case simdjson::DEPTH_ERROR:
            // The number repeats kDeepest in words, so the two must change together.
            return "lists and objects nested more than 1024 deep";
        default:
            return simdjson::error_message(error);
    }
}

}  // namespace

std::string JsonRefusal(std::string_view bytes, simdjson::error_code error) {
    switch (error) {
        case simdjson::EMPTY:
            return "is empty";
        case simdjson::MEMALLOC:
            return "there is not enough memory to read it";
        case simdjson::UTF8_ERROR:
            // The length of the well-formed start is also the offset of the first byte that breaks
            // UTF-8.
            return "is not UTF-8: " + LineAndColumn(bytes, WellFormedUtf8Length(bytes)) +
                   " holds a byte that is not part of a UTF-8 character";
        default:
            break;
    }
    const std::optional<std::size_t> offset = FaultOffset(bytes);
    // Without an offset the place and its colon drop out, and the fault's words follow directly.
    return "is not well-formed JSON: " +
           (offset ? LineAndColumn(bytes, *offset) + ": " : std::string()) +
           std::string(FaultWords(error));
}

}  // namespace tessary
