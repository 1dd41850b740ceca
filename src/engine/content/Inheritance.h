#pragma once

#include "engine/content/Authored.h"

namespace brindlemar {

class Content;

/// Spells an object out in full. `template: path` (or `scene: name`) starts from that file, with its `params`
/// filled from `with`; the object's own keys are merged over it, its `children` are added after the file's, and
/// `override` does the same to descendants by name.
AuthoredPtr ExpandObject(const AuthoredPtr& object, const Content& content);

/// Spells a data asset out in full: `base: path` and `with` work as `template` and `with` do for objects.
AuthoredPtr ExpandAsset(const AuthoredPtr& asset, const Content& content);

}  // namespace brindlemar
