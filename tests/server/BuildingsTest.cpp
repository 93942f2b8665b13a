/*
 * Sends building requests that must be refused and checks that each gets its own reason and that
 * the purse is untouched at the end. A second test checks how a queued order is timed once the one
 * before it is finished.
 */
#include "server/buildings/Buildings.h"
#include "ServerFixture.h"
#include "server/player/Assets.h"

namespace ironshoal::server {
namespace {

using BuildingsTest = ServerFixture;

// Slot and kind differ in width, a byte and then a short; swapping them would misalign the
// request.
ByteBuffer site(int type, int slot, int kind) {
    return body(type).writeByte(slot).writeShort(kind);
}

ByteBuffer mechas(int sid, int count, int slot) {
    return body(7).writeShort(sid).writeByte(count).writeByte(slot).writeByte(1);
}

TEST_F(BuildingsTest, WhatNoScreenWouldAskIsRefusedAndCostsNothing) {
    RawClient ann = enterSample();
    const Purse before = stateOf<Purse>(ann);
    // All cases run against the same sample account, so a request wrongly accepted could also
    // upset the cases after it.
    const std::vector<std::pair<ByteBuffer, Result>> cases{
        {site(1, 22, BUILD_URA), Result::Refused},
        {site(1, 44, BUILD_OIL), Result::CentreTooLow},
        {site(14, 19, BUILD_METAIL), Result::SiteTaken},
        {site(1, 200, BUILD_OIL), Result::NotFound},
        {body(2).writeByte(BUILD_INDEX_7), Result::CentreTooLow},
        {body(2).writeByte(BUILD_INDEX_4), Result::UnderConstruction},
        {body(15).writeByte(BUILD_INDEX_5), Result::TopLevel},
        {body(3).writeByte(BUILD_INDEX_0), Result::NothingRunning},
        {body(4).writeByte(BUILD_INDEX_0), Result::Refused},
        {body(5).writeByte(BUILD_INDEX_4), Result::NotYet},
        {body(11).writeByte(BUILD_INDEX_7), Result::NotYet},
        {body(10).writeByte(BUILD_INDEX_7).writeByte(2), Result::NothingRunning},
        {mechas(10001, 0, BUILD_INDEX_8), Result::Refused},
        {mechas(10001, 101, BUILD_INDEX_8), Result::Refused},
        {mechas(10001, 1, BUILD_INDEX_2), Result::Refused},
        {mechas(10032, 1, BUILD_INDEX_8), Result::NotOpen},
        {body(8).writeShort(9).writeByte(BUILD_INDEX_2), Result::AlreadyResearching},
        {body(19), Result::NotOpen},
    };
    for (int number = 0; const auto& [request, result] : cases) {
        // The number in a failure message is the position in the list above, counted from zero.
        EXPECT_EQ(ann.resultOf(Port::Build, request), result) << number;
        ++number;
    }
    EXPECT_EQ(stateOf<Purse>(ann).resources, before.resources);
    EXPECT_EQ(stateOf<Purse>(ann).diamonds, before.diamonds);
}

TEST_F(BuildingsTest, AWaitingOrderBeginsWhenTheOneBeforeItEnded) {
    RawClient ann = enterSample();
    // Kept from before the clock moves, because the finished order disappears from the list.
    const auto orders = stateOf<Buildings>(ann).bySlot.at(BUILD_INDEX_7).orders;
    advance(orders[0].duration);
    const auto left = stateOf<Buildings>(ann).bySlot.at(BUILD_INDEX_7).orders;
    ASSERT_EQ(left.size(), 1U);
    // The second order runs from the first one's end, not from the moment the server gets round to
    // it. If the first ends at 100 and the second lasts 40, it must end at 140.
    EXPECT_EQ(left[0].endTime, orders[0].endTime + orders[1].duration);
}

} // namespace

} // namespace ironshoal::server
