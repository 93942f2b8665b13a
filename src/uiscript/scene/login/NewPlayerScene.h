/// Where an account without a commander makes one: a portrait and a name.
#pragma once

#include "uiscript/scene/login/TitleScene.h"

namespace ironshoal {

class TextField;

class NewPlayerScene : public TitleScene {
protected:
    void init() override;

private:
    void chooseHead(Node& portrait);
    void createCommander();

    Ref<TextField> nameField_;
    Ref<Node> selection_;
    std::string head_;
};

} // namespace ironshoal
