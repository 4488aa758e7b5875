/*
 * Registers the same five panel parts for the scene's panel and the placed one, through the
 * DescribePanel they share.
 */
#include "farm/tasks/UITaskView.h"

#include "engine/reflect/Registry.h"
#include "engine/vector/VectorSprite.h"

namespace MyGame::Tasks {

void UITaskView::Describe(engine::Type<UITaskView>& type) {
    type.Base<engine::Component>();
    DescribePanel(type);
}

void UITaskCollectItemsView::Describe(engine::Type<UITaskCollectItemsView>& type) {
    type.Base<engine::Component>();
    DescribePanel(type);
}

} // namespace MyGame::Tasks

ENGINE_REGISTER(MyGame::Tasks::UITaskView)
ENGINE_REGISTER(MyGame::Tasks::UITaskCollectItemsView)
