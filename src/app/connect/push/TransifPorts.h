/// The handlers of what the server sends unasked. Each applies one push, and passes over a kind that it does not know.
#pragma once

namespace ironshoal {

class ByteBuffer;

/// A change of the player's state.
void GeneralTransifPort(ByteBuffer& push);
/// One chat message.
void ChatTransifPort(ByteBuffer& push);
/// The start or the end of an activity, or a reminder of one.
void ActivityTransifPort(ByteBuffer& push);
/// A kick-out, or word of a new announcement.
void SystemTransifPort(ByteBuffer& push);

} // namespace ironshoal
