/*
 * Cuts a manifest's text into spans in one forward pass, decoding no value. sliceManifest runs
 * members over the outer object and again over the one under "symbols"; both share one Scanner, so
 * a callback must consume its member's value before it returns. A refusal at any depth makes the
 * whole result nullopt. The spans point into the caller's text, which must outlive them.
 */
#include "artwork/ManifestSlices.h"

namespace fw::artwork {

namespace {

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }

    bool take(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::optional<std::string_view> key() {
        skipSpace();
        if (at_ >= text_.size() || text_[at_] != '"')
            return std::nullopt;
        const std::size_t start = ++at_;
        for (; at_ < text_.size() && text_[at_] != '"'; ++at_) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c < 0x20 || c >= 0x80 || c == '\\')
                return std::nullopt;
        }
        if (at_ >= text_.size())
            return std::nullopt;
        return text_.substr(start, at_++ - start);
    }

    // Up to the comma or bracket that ends the value, with strings and brackets followed.
    std::optional<std::string_view> value() {
        skipSpace();
        const std::size_t start = at_;
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                if (!skipString())
                    return std::nullopt;
            } else if (c == '{' || c == '[') {
                ++depth, ++at_;
            } else if (c == '}' || c == ']') {
                // At depth 0 the bracket closes the enclosing object and is left for members to
                // take: in {"frameRate": 24} the value stops at the brace and is 24.
                if (depth == 0)
                    break;
                --depth, ++at_;
            } else if (c == ',' && depth == 0) {
                break;
            } else {
                ++at_;
            }
        }
        // Refusing an empty value also means that a returned span is never empty, which once
        // relies on.
        if (depth != 0 || at_ == start)
            return std::nullopt;
        return text_.substr(start, at_ - start);
    }

  private:
    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r'))
            ++at_;
    }

    bool skipString() {
        for (++at_; at_ < text_.size(); ++at_) {
            // Steps over the escaped character too, so that \" does not end the string.
            if (text_[at_] == '\\')
                ++at_;
            else if (text_[at_] == '"')
                return ++at_, true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Calls member(key) for each member of the object that starts here; false if the object is
// not plainly written or member returns false.
template <typename Member>
bool members(Scanner& in, Member member) {
    if (!in.take('{'))
        return false;
    if (in.take('}'))
        return true;
    // A comma must be followed by another key, so {"a": 1,} is refused.
    do {
        auto key = in.key();
        if (!key || !in.take(':') || !member(*key))
            return false;
    } while (in.take(','));
    return in.take('}');
}

}  // namespace

std::optional<ManifestSlices> sliceManifest(std::string_view text) {
    Scanner in(text);
    ManifestSlices slices;
    bool symbolsSeen = false;
    auto once = [&in](std::string_view& slot) {
        // A filled slot means the key came before, so a repeat is refused.
        if (!slot.empty())
            return false;
        auto value = in.value();
        slot = value.value_or(std::string_view{});
        return value.has_value();
    };
    const bool plain = members(in, [&](std::string_view key) {
        if (key == "format")
            return once(slices.format);
        if (key == "frameRate")
            return once(slices.frameRate);
        if (key != "symbols" || symbolsSeen)
            return false;
        symbolsSeen = true;
        return members(in, [&](std::string_view name) {
            auto value = in.value();
            if (!value)
                return false;
            // A repeated symbol name is not refused here; it becomes a second entry.
            slices.symbols.emplace_back(name, *value);
            return true;
        });
    });
    if (!plain || !in.atEnd() || slices.format.empty() || slices.frameRate.empty() || !symbolsSeen)
        return std::nullopt;
    return slices;
}

}  // namespace fw::artwork
