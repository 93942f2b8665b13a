/*
 * Decodes short pieces of markup and compares the records with a compact written form, so that a
 * case is one pair of strings. Literal text takes the same path: it is wrapped by literal, put
 * into markup and must come out of the decoder unchanged.
 */
#include "framework/xml/Literal.h"
#include "framework/xml/XMLDecode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ironshoal {
namespace {

/// Each record in square brackets: "/" for a new line, its text, then its attributes.
std::string outline(std::string_view markup) {
    std::string result;
    for (const XMLRecord& record : XMLDecode::decodexml(markup)) {
        // Attributes that are not set leave no trace in the outline, so a case also fails when a
        // record carries one too many. The parentheses are needed, as + binds tighter than the
        // conditional.
        result += (record.linefeed ? "[/" : "[") + record.text;
        result += record.className.empty() ? "" : " ." + record.className;
        result += record.color ? fmt::format(" {},{},{}", record.color->r, record.color->g, record.color->b) : "";
        result += record.size ? fmt::format(" size={}", *record.size) : "";
        result += record.align ? fmt::format(" align={}", *record.align) : "";
        result += record.src.empty() ? "" : " src=" + record.src;
        result += record.e.empty() ? "]" : " e=" + record.e + "]";
    }
    return result;
}

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

void expectOutlines(Cases cases) {
    for (const auto& [markup, expected] : cases) {
        // The markup is printed on failure, since all cases of a table share this line.
        EXPECT_EQ(outline(markup), expected) << markup;
    }
}

TEST(Markup, TagsStyleWhatTheyEnclose) {
    // Colours are read as pairs of hex digits, 60 e3 34 being 96, 227, 52. A short value is filled
    // up with zeros, so fff reads as ff f0 00. Values that make no sense are ignored, and a closed
    // tag gives back the style around it.
    expectOutlines({
        {"<span color='60e334'>(3)</span> left", "[(3) 96,227,52][ left]"},
        {"<span color=fff>a", "[a 255,240,0]"},
        {"<span class='red'>a<span  size=\"30\">b</span>c</span>", "[a .red][b .red size=30][c .red]"},
        {"<span size='big' other=1 class=''>a</span>", "[a]"},
        {"<event e='7'><img src='a.png'/></event>b", "[ src=a.png e=7][b]"},
        {"<img src='a.png' />b", "[ src=a.png][b]"},
        {"a<p align='2'><span size=9>b</span>c</p>d", "[a][/b size=9 align=2][c align=2][/d]"},
        {"a<p></p>b", "[a][/b]"},
    });
}

TEST(Markup, WhatIsNoTagStaysAsWritten) {
    // An empty text still yields one record. A closing tag without a partner vanishes, while an
    // opening tag that cannot be read stays as text.
    expectOutlines({
        {"", "[]"},
        {"1 < 2", "[1 < 2]"},
        {"a > b <<span size=9>c", "[a > b <][c size=9]"},
        {"<b>bold</b><><img/></img>", "[<b>bold</b><><img/></img>]"},
        {"<span red>a</span>", "[<span red>a]"},
        {"<span size=9>a</p>b</span></span>c", "[ab size=9][c]"},
    });
}

TEST(Markup, ARunOfLineFeedsIsOneBreak) {
    // Leading feeds mark the first record and trailing ones add an empty record. The style around
    // a feed carries over it.
    expectOutlines({
        {"a\n\n\nb", "[a][/b]"},
        {"\n\na", "[/a]"},
        {"a\n\n", "[a][/]"},
        {"<span size=9>a\nb</span>c", "[a size=9][/b size=9][c]"},
    });
}

TEST(Markup, LiteralTextIsNeverReadAsTagsOrIds) {
    // The last text already holds an invisible character, which must survive as part of the text.
    for (const std::string text : {"</span><img src='x'/>", "##1037 #1", "<", "<p>", "<\u2061p>"}) {
        EXPECT_EQ(outline("<span size=9>" + literal(text) + "</span>!"), "[" + text + " size=9][!]");
    }
    // A lone "<" at the end must be guarded too, or joining two literals would form a tag.
    EXPECT_EQ(outline(literal("<") + literal("p>")), "[<p>]");
    // The ids must be broken up in the returned string itself, before any decoding.
    EXPECT_FALSE(literal("##1037").starts_with("##"));
    EXPECT_EQ(literal("#2").find("#2"), std::string::npos);
}

} // namespace
} // namespace ironshoal
