#pragma once

#include <vector>

#include "engine/content/Template.h"

namespace brindlemar {

class CharacterModel;

/// The places, in front of the preview camera, where the models of one menu panel stand.
class PreviewSetup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stands a copy on the spot, in place of the model that was there.
    void RegisterModel(int spot, const Template<CharacterModel>& model);
    void Clear();

private:
    static void SetLayer(SceneObject& root, Layer layer);

    std::vector<Handle<SceneObject>> m_Spots;
    /// One for each spot.
    std::vector<Handle<CharacterModel>> m_Models;
};

}  // namespace brindlemar
