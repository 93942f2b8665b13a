#include "engine/DrawQueue.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

/// Two triangles over a square of pixels, told apart by their red.
std::vector<SDL_Vertex> square(float x, float y, std::uint8_t mark) {
    const SDL_Color color{mark, 0, 0, 255};
    const auto corner = [&](float atX, float atY) { return SDL_Vertex{{atX, atY}, color, {0, 0}}; };
    return {corner(x, y), corner(x + 10, y),      corner(x + 10, y + 10),
            corner(x, y), corner(x + 10, y + 10), corner(x, y + 10)};
}

struct Sent {
    SDL_Texture* texture;
    std::vector<std::uint8_t> marks; ///< Of its squares, in the order in which they are drawn.
};

struct Queueing : testing::Test {
    // Never drawn, only told apart.
    SDL_Texture* const plates = reinterpret_cast<SDL_Texture*>(0x10);
    SDL_Texture* const glyphs = reinterpret_cast<SDL_Texture*>(0x20);
    const SDL_Rect screen{0, 0, 640, 960};

    void add(SDL_Texture* texture, float x, float y, std::uint8_t mark, SDL_Rect clip = {0, 0, 640, 960}) {
        queue.add({texture, SDL_BLENDMODE_BLEND}, clip, square(x, y, mark));
    }

    std::vector<Sent> send() {
        std::vector<Sent> sent;
        queue.send([&](const DrawQueue::Draw& draw) {
            Sent one{draw.material.texture, {}};
            for (std::size_t vertex = 0; vertex < draw.triangles.size(); vertex += 6) {
                one.marks.push_back(draw.triangles[vertex].color.r);
            }
            sent.push_back(one);
        });
        return sent;
    }

    DrawQueue queue;
};

TEST_F(Queueing, LabelsApartShareTwoDrawsInTheirOrder) {
    for (std::uint8_t label = 0; label < 5; ++label) {
        add(plates, 0, 40.0F * label, 2 * label);
        add(glyphs, 2, 40.0F * label + 2, 2 * label + 1);
    }
    const auto sent = send();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].texture, plates);
    EXPECT_EQ(sent[0].marks, (std::vector<std::uint8_t>{0, 2, 4, 6, 8}));
    EXPECT_EQ(sent[1].marks, (std::vector<std::uint8_t>{1, 3, 5, 7, 9}));
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(send().empty());
}

TEST_F(Queueing, WhatOverlapsKeepsItsOrder) {
    // A plate, a glyph over it, and a second plate over the glyph, which must not join the first.
    add(plates, 0, 0, 1);
    add(glyphs, 5, 5, 2);
    add(plates, 8, 8, 3);
    // Far from all of them: joins the last plate, not the first, as nothing lies between.
    add(plates, 300, 300, 4);
    const auto sent = send();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].marks, std::vector<std::uint8_t>{1});
    EXPECT_EQ(sent[1].marks, std::vector<std::uint8_t>{2});
    EXPECT_EQ(sent[2].marks, (std::vector<std::uint8_t>{3, 4}));
}

TEST_F(Queueing, AListOfManyLabelsKeepsWhatOverlapsInOrder) {
    for (std::uint8_t label = 0; label < 40; ++label) {
        add(plates, 0, 20.0F * label, 1);
        add(glyphs, 2, 20.0F * label + 2, 2);
    }
    // Over the last label's name: a plate that must come after every name.
    add(plates, 4, 784, 3);
    const auto sent = send();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[2].texture, plates);
    EXPECT_EQ(sent[2].marks, std::vector<std::uint8_t>{3});
}

TEST_F(Queueing, OnlyTheSameClipAndBlendingJoin) {
    add(plates, 0, 0, 1);
    add(glyphs, 100, 0, 2);
    add(plates, 200, 0, 3, {0, 0, 320, 960});
    queue.add({plates, SDL_BLENDMODE_ADD}, screen, square(300, 0, 4));
    EXPECT_EQ(send().size(), 4U);
}

TEST_F(Queueing, ABatchLooksBackOnlySoFar) {
    add(plates, 0, 0, 0);
    for (std::uint8_t other = 1; other <= DrawQueue::LOOK_BACK; ++other) {
        queue.add({reinterpret_cast<SDL_Texture*>(0x100 + other), SDL_BLENDMODE_BLEND}, screen,
                  square(20.0F * other, 500, other));
    }
    add(plates, 0, 100, 99);
    EXPECT_EQ(send().size(), DrawQueue::LOOK_BACK + 2);
}

} // namespace
} // namespace ironshoal
