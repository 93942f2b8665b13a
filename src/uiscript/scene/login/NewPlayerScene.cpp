/*
 * Collects a portrait and a name and sends them to create a commander, after which the login goes
 * on. init fills the list and picks the first portrait, so head_ is set before a name can be sent.
 * The button and the return key of the field both end in createCommander.
 */
#include "uiscript/scene/login/NewPlayerScene.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/login/LoginConnects.h"
#include "app/login/LoginManager.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/TextField.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "uiscript/control/IconControl.h"

namespace ironshoal {
namespace {

constexpr int FORBIDDEN_CHARACTER = 513;
constexpr int NAME_TOO_LONG = 10129;

constexpr const char* HEADS[] = {"10001", "10002", "20001", "20002"};
constexpr int MAX_NAME_WIDTH = 12;
constexpr std::string_view FORBIDDEN_CHARACTERS = "=,/\\%";

} // namespace

void NewPlayerScene::init() {
    TitleScene::init();
    const auto layout = Command::createNodeByjsonName("newplayerScene");
    uiLayer().addChild(layout);
    const auto form = layout->getChild("uilayout");
    nameField_ = form->getChild<TextField>("input_name");
    selection_ = form->getChild("selection");
    form->getChild<Button>("btn_create")->onTap(handler(this, &NewPlayerScene::createCommander));
    nameField_->onReturn(handler(this, &NewPlayerScene::createCommander));

    const auto list = form->getChild<ListView>("listview");
    for (const auto* head : HEADS) {
        const auto portrait = list->addItem<IconControl>(portraitPath(head));
        // The head doubles as the node name: the tap finds the portrait by it, and chooseHead
        // stores it as head_.
        portrait->setName(head);
        // Captures a plain pointer, since a Ref to the list held by its own item would keep both
        // alive.
        portrait->onTap(handler(this, [this, list = list.get(), head] { chooseHead(*list->getChild(head)); }));
    }
    list->refreshView();
    // Comes after refreshView, since chooseHead measures where the portrait stands.
    chooseHead(*list->getItem(0));
}

void NewPlayerScene::chooseHead(Node& portrait) {
    head_ = portrait.getName();
    // Goes through world coordinates because the portrait and selection_ have different parents.
    selection_->setPosition(selection_->getParent()->convertToNodeSpace(portrait.getWorldBox().center()));
}

void NewPlayerScene::createCommander() {
    const auto& name = nameField_->getString();
    // A width of 12 passes and 13 is refused; an empty name gets no message and sends nothing.
    if (mlen(name) > MAX_NAME_WIDTH) {
        display::showMsg(NAME_TOO_LONG);
    } else if (name.find_first_of(FORBIDDEN_CHARACTERS) != std::string::npos) {
        display::showMsg(FORBIDDEN_CHARACTER);
    } else if (!name.empty()) {
        display::showLoading();
        ConnectManager::connect<NewPalyerConnect>(name, head_, handler(this, [](int result) {
                                                      if (result == 0) {
                                                          // The loading display stays up while the login goes
                                                          // on; only a failure closes it here.
                                                          LoginManager::getInstance().continueLogin();
                                                      } else {
                                                          display::closeLoading();
                                                      }
                                                  }));
    }
}

} // namespace ironshoal
