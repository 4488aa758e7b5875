/*
 * Shows a message as a floating line: it takes an entity from a pool, placed under this logger,
 * gives its view the text and plays the line's animation, whose callback releases the entity to
 * the pool. Log first moves the logger to the last sibling; PopLog leaves its place as it is.
 */
#include "shell/popouts/log/UILogger.h"

#include "engine/core/Entity.h"
#include "framework/pool/EntityPool.h"
#include "shell/popouts/log/UILoggerView.h"

namespace JX::Shell::PopOuts {

void UILogger::Describe(engine::Type<UILogger>& type) {
    type.Field("_template", &UILogger::_template);
}

void UILogger::Log(const std::string& msg) {
    GetEntity().GetTransform().SetAsLastSibling();
    PopLog(msg);
}

void UILogger::PopLog(const std::string& msg) {
    engine::Entity& line = FromBrel::Utils::EntityPool::Alloc(*_template, &GetEntity().GetTransform(), MaxPoolSize);
    if (engine::Ref<UILoggerView> view = line.GetComponent<UILoggerView>()) {
        view->Config(msg);
        engine::Ref<engine::Entity> entity(&line);
        view->PlayPopLogAnim(0, [entity] { FromBrel::Utils::EntityPool::Release(entity.Get(), 0.0f); });
    }
}

} // namespace JX::Shell::PopOuts

ENGINE_REGISTER(JX::Shell::PopOuts::UILogger)
