#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace brindlemar {

/// A window onto the world among the widgets of a screen: shows what the live camera of its feed sees, with that
/// camera's position in the middle of the box. Camera and view meet by the feed's name, so they can be in different
/// templates.
class CameraView : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    std::string m_Feed;
    DrawList m_List;
    bool m_IsDrawing = false;
};

}  // namespace brindlemar
