/// The two dialogs that offer another way when a chat message cannot be sent, whichever screen it came from.
#pragma once

#include "base/Callback.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class ChatElement;

class ChatPrompts : public Owner, public IEventListener {
public:
    ChatPrompts();

private:
    void offerAlliance();
    void offerLetter(const Ref<ChatElement>& message);
};

} // namespace ironshoal
