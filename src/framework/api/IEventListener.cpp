#include "framework/api/IEventListener.h"

#include "framework/api/NoticeCenter.h"

namespace ironshoal {

IEventListener::IEventListener() : inbox_(std::make_shared<Inbox>()) {}

void IEventListener::removeAllEvent() {
    inbox_->active = false;
    inbox_->subscriptions.clear();
}

IEventListener::Receiver IEventListener::withoutPayload(Callback<> call) {
    return [call = std::move(call)](const std::any&) { call(); };
}

void IEventListener::subscribe(int event, Receiver receive, int priority) {
    inbox_->subscriptions[event] = {std::move(receive), priority};
    NoticeCenter::getInstance().addListener(event, inbox_);
}

} // namespace ironshoal
