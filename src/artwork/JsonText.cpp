#include "artwork/JsonText.h"

#include <algorithm>
#include <set>
#include <vector>

#include "artwork/LoadError.h"
#include "artwork/Where.h"

namespace fw::artwork {

namespace {

using nlohmann::json;

struct CountingLess {
    std::size_t* count;
    bool operator()(const std::string& a, const std::string& b) const {
        ++*count;
        return a < b;
    }
};

// nlohmann's own tree builder, with a set of keys per open object beside it. Checking keys in
// the parse itself keeps the work proportional to the text; the parser's callback interface
// rescans a parent object after each of its members and is quadratic in their number.
class CheckedTreeBuilder {
  public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    explicit CheckedTreeBuilder(json& result) : tree_(result, false) {}

    bool null() { return tree_.null(); }
    bool boolean(bool value) { return tree_.boolean(value); }
    bool number_integer(number_integer_t value) { return tree_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return tree_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return tree_.number_float(value, text); }
    bool string(string_t& value) { return tree_.string(value); }
    bool binary(binary_t& value) { return tree_.binary(value); }
    bool start_array(std::size_t size) { return tree_.start_array(size); }
    bool end_array() { return tree_.end_array(); }

    bool start_object(std::size_t size) {
        keys_.emplace_back(CountingLess{&comparisons_});
        return tree_.start_object(size);
    }
    bool end_object() {
        keys_.pop_back();
        return tree_.end_object();
    }
    bool key(string_t& value) {
        if (!keys_.back().insert(value).second) {
            problem_ = "key " + where::quote(value) + " appears twice";
            return false;
        }
        return tree_.key(value);
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix. Syntax errors carry
        // their line and column already; others (a number out of range) get them here.
        std::string what = e.what();
        auto start = what.find("] ");
        problem_ = start == std::string::npos ? what : what.substr(start + 2);
        position_ = position;
        return false;
    }

    const std::string& problem() const { return problem_; }
    std::size_t position() const { return position_; }
    std::size_t comparisons() const { return comparisons_; }

  private:
    nlohmann::detail::json_sax_dom_parser<json> tree_;
    std::size_t comparisons_ = 0;
    std::vector<std::set<std::string, CountingLess>> keys_;
    std::string problem_;
    std::size_t position_ = std::string::npos;
};

// nlohmann counts the position in characters read, so it is the 1-based offset of the last one.
std::string lineAndColumn(std::string_view text, std::size_t position) {
    std::string_view read = text.substr(0, std::min(position, text.size()));
    auto line = 1 + std::count(read.begin(), read.end(), '\n');
    std::size_t lineStart = read.rfind('\n');
    std::size_t column = lineStart == std::string_view::npos ? read.size() : read.size() - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(std::max<std::size_t>(column, 1));
}

}  // namespace

json parseJsonText(std::string_view text, const std::string& file, std::size_t* keyComparisons) {
    // The parser takes a NUL for the end of the text and would ignore whatever follows it.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        throw LoadError(file, "malformed JSON: a NUL byte at offset " + std::to_string(nul));
    json doc;
    CheckedTreeBuilder builder(doc);
    bool parsed = json::sax_parse(text.begin(), text.end(), &builder);
    if (keyComparisons)
        *keyComparisons = builder.comparisons();
    if (!parsed) {
        std::string problem = builder.problem();
        const std::string placed = "parse error at ";
        if (!problem.starts_with(placed) && builder.position() != std::string::npos)
            problem = placed + lineAndColumn(text, builder.position()) + ": " + problem;
        throw LoadError(file, "malformed JSON: " + problem);
    }
    return doc;
}

}  // namespace fw::artwork
