/*
 * Draws a plant's taste tags. The row controller takes two tags, hides the view of a tag that is
 * None and hands any other tag to its view, which uses the tag's name both to find a background
 * and to build a localization key. The row can be laid out again one frame later.
 */
#include "farm/book/PlantTagView.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/vector/VectorSprite.h"
#include "framework/helpers/RoutineExtensions.h"
#include "shell/locale/LocalizationManager.h"

namespace MyGame::Farm {

void PlantTagView::Describe(engine::Type<PlantTagView>& type) {
    type.Field("_bgImage", &PlantTagView::_bgImage)
        .Field("_text", &PlantTagView::_text)
        .Field("_tagBgDic", &PlantTagView::_tagBgDic);
}

void PlantTagView::Config(UICollectionPlantsTagType tag) {
    const char* known = engine::EnumToName(tag);
    // A value without a listed name falls back to its number: an unlisted 7 would look up the
    // background "7" and the text key "@UI_CollectionBook_Tag_7".
    const std::string name = known ? known : std::to_string(static_cast<int>(tag));
    const engine::Asset<engine::VectorSprite>* background = _tagBgDic.Find(name);
    _bgImage->SetSprite(background ? background->Path() : std::string());
    _text->SetText(JX::Shell::LocalizationManager::GetLocalizedStr(std::string(TagKeyPrefix) + name));
}

void UICollectionTagsController::Describe(engine::Type<UICollectionTagsController>& type) {
    type.Field("_rectTransform", &UICollectionTagsController::_rectTransform)
        .Field("_layoutGroup", &UICollectionTagsController::_layoutGroup)
        .Field("_tag1", &UICollectionTagsController::_tag1)
        .Field("_tag2", &UICollectionTagsController::_tag2);
}

void UICollectionTagsController::ShowTags(UICollectionPlantsTagType tag1, UICollectionPlantsTagType tag2) {
    for (auto [view, tag] : {std::pair{_tag1.Get(), tag1}, std::pair{_tag2.Get(), tag2}}) {
        if (!view) continue;
        const bool shown = tag != UICollectionPlantsTagType::None;
        view->GetEntity().SetActive(shown);
        if (shown) view->Config(tag);
    }
}

void UICollectionTagsController::ForceUpdateLayoutNextFrame() {
    // Nothing is scheduled while the row is inactive, itself or through a parent, so a caller has
    // to activate it first.
    if (!GetEntity().ActiveInHierarchy()) return;
    JX::FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [this] {
        // Both references are checked here and not when scheduling, since either may be gone a
        // frame later. The group is rebuilt first, so the second rebuild can work from its new
        // size.
        if (_layoutGroup)
            engine::LayoutRebuilder::ForceRebuild(*_layoutGroup->GetEntity().GetComponent<engine::RectTransform>());
        if (_rectTransform) engine::LayoutRebuilder::ForceRebuild(*_rectTransform);
    });
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantTagView)
ENGINE_REGISTER(MyGame::Farm::UICollectionTagsController)
