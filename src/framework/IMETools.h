/// While the player types: an overlay that a tap anywhere dismisses the keyboard with, passing the tap on to what it
/// lands on, and a lift of the scene clear of the keyboard.
#pragma once

#include "engine/TextField.h"

namespace ironshoal::IMETools {

/// Does nothing while the overlay is up.
void show(TextField& input, float lift = 0);
/// Ends the editing and lowers the scene.
void hide();

/// For a field's listener: shows the overlay, lifting a field that lies low, as the keyboard attaches, and hides it as
/// the keyboard detaches.
void follow(TextField& input, TextFieldEvent event);

} // namespace ironshoal::IMETools
