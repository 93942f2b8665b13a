/*
 * Pins down small tools for callbacks and signals, byte buffers and frames, text, transforms and
 * paths. Each test stands alone, builds its values in place and leans on edge cases such as a
 * destroyed owner, a cut stream or malformed bytes. Byte layouts are written out in full, so a
 * change of the wire format fails here.
 */
#include "base/Frame.h"
#include "base/Geometry.h"
#include "base/Resources.h"
#include "base/Signal.h"
#include "base/Strings.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;

TEST(Callback, FallsSilentWithItsOwnerAndMayIgnoreItsArguments) {
    struct Counter : Owner {
        int add(int step) { return total += step; }
        int peek() const { return total; }
        int total = 0;
    };
    auto counter = std::make_unique<Counter>();
    const Callback<int(int)> add = handler(counter.get(), &Counter::add);
    const Callback<int(int)> peek = handler(counter.get(), &Counter::peek);
    EXPECT_EQ(add(3), 3);
    // peek takes no argument, so the 100 is dropped and the total of 3 comes back.
    EXPECT_EQ(peek(100), 3);

    counter.reset();
    EXPECT_FALSE(add);
    // With its owner gone, the callback returns a default value, here 0, and does not touch the
    // destroyed Counter.
    EXPECT_EQ(add(3), 0);
}

TEST(Signal, SkipsListenersRemovedOrAddedDuringADelivery) {
    Scope scope;
    Signal<int> changed;
    std::vector<int> heard;
    // Filled in only after the first listener is registered. That listener holds it by reference,
    // so at delivery it removes the right one.
    ListenerHandle second{};
    changed.addEventListener(handler(&scope, [&](int value) {
        heard.push_back(value);
        changed.removeEventListener(second);
        changed.addEventListener(handler(&scope, [&] { heard.push_back(-1); }));
    }));
    second = changed.addEventListener(handler(&scope, [&] { heard.push_back(-2); }));
    changed.dispatchEvent(7);
    EXPECT_THAT(heard, ElementsAre(7));
}

TEST(ByteBuffer, WritesBigEndianWrapsAndRefusesToReadPastItsEnd) {
    ByteBuffer buffer;
    buffer.writeByte(200).writeShort(65535).writeInt(-2).writeBoolean(true).writeUTF("é");
    EXPECT_EQ(buffer.bytes(), (Bytes{200, 255, 255, 255, 255, 255, 254, 1, 0, 2, 0xC3, 0xA9}));
    // The byte 200 reads back signed: 200 - 256 = -56.
    EXPECT_EQ(buffer.readByte(), -56);
    EXPECT_EQ(buffer.readUnsignedShort(), 65535);
    EXPECT_EQ(buffer.readInt(), -2);
    EXPECT_TRUE(buffer.readBoolen());
    EXPECT_EQ(buffer.readUTF(), "é");
    EXPECT_THROW(buffer.readByte(), WireError);
    // The length promises 3 bytes but only one follows.
    EXPECT_THROW(ByteBuffer(Bytes{0, 3, 'a'}).readUTF(), WireError);
}

TEST(FrameReader, FindsFramesHoweverTheStreamIsCut) {
    const Frame frame{FrameKind::Reply, 2006, 9, {1, 2}};
    // A payload length of 2, the kind, 0x07D6 = 2006, then 9 in four bytes, and the payload.
    const Bytes one{0, 0, 0, 2, 5, 0x07, 0xD6, 0, 0, 0, 9, 1, 2};
    EXPECT_EQ(frame.encode(), one);

    Bytes stream = one;
    stream.insert(stream.end(), one.begin(), one.end());
    // Cuts run from 0 to 26, so either piece may be empty or hold both frames, which is why next()
    // is called until it gives nothing.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        std::vector<Frame> frames;
        for (const auto piece : {std::span(stream).first(cut), std::span(stream).subspan(cut)}) {
            reader.feed(piece);
            while (auto next = reader.next()) {
                frames.push_back(*next);
            }
        }
        EXPECT_THAT(frames, ElementsAre(frame, frame)) << cut;
    }
}

TEST(FrameReader, RefusesAnImpossibleHeaderAtOnce) {
    // Only the 11 header bytes are fed, so the error must come without waiting for a payload. The
    // first header fails for its length, the second for its kind, 99.
    for (const Bytes& header :
         {Bytes{255, 255, 255, 255, 5, 0, 0, 0, 0, 0, 0}, Bytes{0, 0, 0, 1, 99, 0, 0, 0, 0, 0, 0}}) {
        FrameReader reader;
        reader.feed(header);
        EXPECT_THROW(reader.next(), WireError);
    }
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé中😀")), "aé中😀");
    EXPECT_EQ(utf8::prefix("aé中😀", 3), "aé中");
    // Each malformed byte gives a U+FFFD of its own, so the unfinished character at the end
    // becomes two.
    EXPECT_EQ(utf8::decode("\xC0\x80z\xE4\xB8"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, ACutKeepsWhatAReaderSeesAsOneCharacterWholeOrDropsIt) {
    const struct {
        const char* text;
        // Counted in code points: "Fleet " has 6 and the flag 2, so a cut at 7 falls inside the
        // flag and goes back to 6, while 8 keeps it whole.
        std::size_t count;
        const char* kept;
    } cases[] = {
        // A flag is two regional indicators; a cut inside it would leave a lone letter.
        {"Fleet \U0001F1EB\U0001F1F7", 7, "Fleet "},
        {"Fleet \U0001F1EB\U0001F1F7", 8, "Fleet \U0001F1EB\U0001F1F7"},
        {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 3, "\U0001F1EB\U0001F1F7"},
        // England's flag: a black flag and its tags.
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F!", 6, ""},
        // A family of four: four people and three joiners.
        {"a\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 6, "a"},
        {"a\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466b", 8,
         "a\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
        // A thumb with its skin tone, a keycap with its selector, a letter with a combining accent.
        {"ok\U0001F44D\U0001F3FD", 3, "ok"},
        {"1\uFE0F\u20E3 2", 2, ""},
        {"1\uFE0F\u20E3 2", 4, "1\uFE0F\u20E3 "},
        {"cafe\u0301", 4, "caf"},
        // A syllable written in jamo, and a line's CR LF.
        {"\u1100\u1161\u11A8x", 2, ""},
        {"a\r\nb", 2, "a"},
        // A joiner between two things that are no pictographs joins nothing after it.
        {"a\u200Db", 2, "a\u200D"},
        {"机甲部队", 2, "机甲"},
        {"ab", 5, "ab"},
        {"\xC0\x80z", 1, "\xC0"},
    };
    for (const auto& [text, count, kept] : cases) {
        EXPECT_EQ(utf8::cut(text, count), kept) << text << " to " << count;
    }
}

TEST(Strings, SplitKeepsEmptyPiecesAndNumbersIgnoreSigns) {
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    // Each run of digits is a number, so the point splits 1.5 into 1 and 5. The last value needs
    // more than 32 bits.
    EXPECT_THAT(findnmb("-1.5;8000000000"), ElementsAre(1, 5, 8000000000));
    EXPECT_EQ(parseNumber("0.85"), 0.85);
    EXPECT_EQ(parseInteger("12x"), std::nullopt);
}

TEST(Transform, InverseUndoesATurnedAndScaledMap) {
    const Transform map{{0, 2}, {-2, 0}, {10, 20}};
    // (3, 4) goes to (10 - 2 * 4, 20 + 2 * 3) = (2, 26), and the inverse brings it back.
    EXPECT_EQ(map.inverse().apply(map.apply(Vec2(3, 4))), Vec2(3, 4));
    // The result is the box around the turned corners: x from 6 to 10 and y from 20 to 22.
    EXPECT_EQ(map.apply(Rect(0, 0, 1, 2)), Rect(6, 20, 4, 2));
}

TEST(Resources, PathsCannotLeaveTheirFolder) {
    // Two dots within a name are no step upwards; only a path part of its own counts as one, and
    // backslashes do not hide it.
    EXPECT_TRUE(staysInside("res/images/a..b.png"));
    for (const char* path : {"", "/etc/passwd", "../x", "res/../../x", "res\\..\\x"}) {
        EXPECT_FALSE(staysInside(path)) << path;
    }
}

} // namespace
} // namespace ironshoal
