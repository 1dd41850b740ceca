/*
 * Switches a small wheel between its default and used looks, setting both sprite and tick on each
 * call so that it can go either way.
 */
#include "ui/wheel/LilWheel.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void LilWheel::Describe(Fields& fields) {
    fields("image", _image);
    fields.Required("defaultSprite", _defaultSprite);
    fields.Required("usedSprite", _usedSprite);
    fields("tick", _tick);
}

void LilWheel::Set(bool isUsed) {
    _image->SetSprite(isUsed ? _usedSprite : _defaultSprite);
    _tick->SetActive(isUsed);
}

}  // namespace brindlemar
