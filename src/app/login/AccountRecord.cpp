/*
 * Turns an account record into nested text blocks and back, and texts into a row of numbers for
 * the key chain and back. t2s() builds the text with one BlockWriter for each block, and the inner
 * blocks go into the outer one as ready text. parseAccountRecord() walks the same form with a
 * single BlockReader, which the helpers for the server and the history share and advance. A
 * mismatch anywhere in it throws Malformed, which ends the whole parse without a record.
 */
#include "app/login/AccountRecord.h"

#include "base/Strings.h"

#include <fmt/ranges.h>

namespace ironshoal {
namespace {

// Collects the fields of one block and joins them in finish(), so that commas stand only between
// fields. At depth 0, a single user 'a' gives an opening brace, a line with one tab and user =
// 'a', and the closing brace on a line of its own.
class BlockWriter {
public:
    explicit BlockWriter(std::size_t depth) : depth_(depth) {}

    // Writes the value as it is, without quotes or escapes. That suits numbers, marks and finished
    // inner blocks; free text has to go through text().
    template <class Value>
    BlockWriter& field(std::string_view name, const Value& value) {
        lines_.push_back(fmt::format("\n{}{} = {}", std::string(depth_ + 1, '\t'), name, value));
        return *this;
    }

    BlockWriter& text(std::string_view name, std::string_view value) {
        std::string escaped;
        for (const char c : value) {
            // Quote and backslash are the two characters that BlockReader::text() treats
            // specially, so it's is stored as 'it\'s' and reads back unchanged.
            if (c == '\\' || c == '\'') {
                escaped += '\\';
            }
            escaped += c;
        }
        return field(name, "'" + escaped + "'");
    }

    std::string finish() const { return fmt::format("{{ {}\n{}}}", fmt::join(lines_, ","), std::string(depth_, '\t')); }

private:
    std::size_t depth_;
    std::vector<std::string> lines_;
};

std::string serverBlock(const ServerEntry& server) {
    // Depth 1, because the block stands inside the record's block, which has depth 0.
    BlockWriter block(1);
    block.field("sid", server.sid).text("name", server.name).text("address", server.address);
    block.field("isopen", server.isopen).field("hot", server.hot).field("rise", server.rise);
    // An unset language is left out, so that it is still unset after reading.
    if (server.language) {
        block.field("language", *server.language);
    }
    return block.text("desc", server.desc).text("closedesc", server.closedesc).finish();
}

std::string historyBlock(const std::vector<int>& sids) {
    BlockWriter block(1);
    // Places count from 1: the sids 7 and 3 become [1] = 7 and [2] = 3.
    for (int place = 1; const int sid : sids) {
        block.field(fmt::format("[{}]", place++), sid);
    }
    return block.finish();
}

struct Malformed {};

/// Takes the text form apart from the front. Every method throws `Malformed` when something else comes next.
class BlockReader {
public:
    // Keeps only a view, so the text must outlive the reader and the names that it hands to
    // readValue.
    explicit BlockReader(std::string_view text) : rest_(text) {}

    /// `readValue` gets each field's name, and must take its value.
    void block(const std::function<void(std::string_view)>& readValue) {
        // The limit bounds the recursion of skipValue(), which a deeply nested text would
        // otherwise drive without end.
        require(take('{') && ++depth_ <= MAX_DEPTH);
        while (!take('}')) {
            const auto name = word();
            require(take('='));
            readValue(name);
            // A field is followed by a comma or by the closing brace. A comma right before the
            // brace is accepted too, since the loop then finds the brace.
            require(take(',') || next() == '}');
        }
        --depth_;
    }

    std::string text() {
        require(take('\''));
        std::string value;
        for (char c = pop(); c != '\''; c = pop()) {
            // The character after a backslash is taken literally, whatever it is. An unclosed text
            // runs into pop() at the end and is refused there.
            value += c == '\\' ? pop() : c;
        }
        return value;
    }

    int number() { return wholeNumber(word()); }
    // A quoted text counts as true whatever it says, and so does each bare word but false, even 0.
    bool mark() { return next() == '\'' ? (text(), true) : word() != "false"; }

    void skipValue() {
        if (next() == '{') {
            block([this](std::string_view) { skipValue(); });
        } else {
            // Used here only to consume a quoted text or a bare word; the result does not matter.
            mark();
        }
    }

    void end() { require(next() == '\0'); }

    static int wholeNumber(std::string_view digits) {
        const auto number = parseInteger(digits);
        require(number && std::in_range<int>(*number));
        return static_cast<int>(*number);
    }

    static void require(bool condition) {
        if (!condition) {
            throw Malformed();
        }
    }

private:
    static constexpr int MAX_DEPTH = 8;

    char next() {
        // Skips white space and then only looks at the character. The minimum covers a rest of
        // nothing but white space, where the search gives npos.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
        return rest_.empty() ? '\0' : rest_.front();
    }

    // Does not skip white space, which keeps the blanks inside quoted texts.
    char pop() {
        require(!rest_.empty());
        return std::exchange(rest_, rest_.substr(1)).front();
    }

    // Consumes the character only when it is the expected one, so that callers can try one after
    // another.
    bool take(char expected) { return next() == expected && pop(); }

    std::string_view word() {
        // Called for its skipping of white space. The word then ends before the next delimiter,
        // which stays for the caller.
        next();
        const auto found = rest_.substr(0, rest_.find_first_of(" \t\r\n=,{}'"));
        require(!found.empty());
        rest_.remove_prefix(found.size());
        return found;
    }

    std::string_view rest_;
    int depth_ = 0;
};

ServerEntry readServer(BlockReader& reader) {
    ServerEntry server;
    reader.block([&](std::string_view name) {
        if (name == "sid") {
            server.sid = reader.number();
        } else if (name == "name") {
            server.name = reader.text();
        } else if (name == "address") {
            server.address = reader.text();
        } else if (name == "isopen") {
            server.isopen = reader.number();
        } else if (name == "hot") {
            server.hot = reader.mark();
        } else if (name == "rise") {
            server.rise = reader.mark();
        } else if (name == "language") {
            server.language = reader.number();
        } else if (name == "desc") {
            server.desc = reader.text();
        } else if (name == "closedesc") {
            server.closedesc = reader.text();
        } else {
            reader.skipValue();
        }
    });
    return server;
}

std::vector<int> readHistory(BlockReader& reader) {
    // The number in the brackets decides the order, not the position in the text, and gaps close
    // up: [3] = 9 before [1] = 4 gives 4, 9.
    std::map<int, int> byPlace;
    reader.block([&](std::string_view name) {
        BlockReader::require(name.starts_with('[') && name.ends_with(']'));
        const int place = BlockReader::wholeNumber(name.substr(1, name.size() - 2));
        byPlace[place] = reader.number();
    });
    const auto sids = byPlace | std::views::values;
    return {sids.begin(), sids.end()};
}

} // namespace

std::string t2s(const AccountRecord& record) {
    BlockWriter block(0);
    block.text("user", record.user).text("visitorID", record.visitorID);
    if (!record.password.empty()) {
        block.text("password", record.password);
    }
    if (record.loginserver) {
        block.field("loginserver", serverBlock(*record.loginserver));
    }
    return block.field("loginserverlists", historyBlock(record.loginserverlists)).finish();
}

std::optional<AccountRecord> parseAccountRecord(std::string_view text) {
    AccountRecord record;
    BlockReader reader(text);
    try {
        reader.block([&](std::string_view name) {
            if (name == "user") {
                record.user = reader.text();
            } else if (name == "password") {
                record.password = reader.text();
            } else if (name == "visitorID") {
                record.visitorID = reader.text();
            } else if (name == "loginserver") {
                record.loginserver = readServer(reader);
            } else if (name == "loginserverlists") {
                record.loginserverlists = readHistory(reader);
            } else {
                reader.skipValue();
            }
        });
        // Anything but white space after the closing brace makes the whole text invalid.
        reader.end();
    } catch (const Malformed&) {
        return std::nullopt;
    }
    return record;
}

std::string toKeychainForm(std::string_view text) {
    std::vector<std::size_t> numbers;
    // The count falls to 0 at the last byte: abc gives 97+2, 98+1 and 99+0, so 99:99:99. The byte
    // is taken as unsigned, so that those above 127 do not turn negative.
    for (std::size_t after = text.size(); const unsigned char byte : text) {
        numbers.push_back(byte + --after);
    }
    return fmt::to_string(fmt::join(numbers, ":"));
}

std::string fromKeychainForm(std::string_view numbers) {
    const auto values = findnmb(numbers);
    std::string text;
    // Takes away the same falling counts, so 99:99:99 becomes abc again. The count starts from the
    // number of values, so one value lost would shift all those before it.
    for (auto after = std::ssize(values); const auto value : values) {
        text += static_cast<char>(value - --after);
    }
    return text;
}

} // namespace ironshoal
