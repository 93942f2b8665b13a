/// Reads the game's markup into a flat list of styled records.
///
///     <span class='red' color='60e334' size='24'>text</span>
///     <p align='0'>a paragraph: 0 centre, 1 left, 2 right</p>
///     <event e='value'>a link</event>
///     <img src='frame.png'/>   <img imgtype='0' src='res/images/file.png'/>
///
/// Values hold no spaces, and there are no entities: see `literal` for text from outside. A run of line feeds is one
/// line break. Decoding never fails: whatever is not one of these tags is shown as it was written.
#pragma once

#include "framework/xml/XMLRecord.h"

#include <string_view>
#include <vector>

namespace ironshoal::XMLDecode {

std::vector<XMLRecord> decodexml(std::string_view markup);

} // namespace ironshoal::XMLDecode
