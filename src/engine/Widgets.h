/// The everyday nodes and actions, for screens that use most of them.
#pragma once

#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
