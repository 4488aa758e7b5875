/*
 * Registers the folder reference, whose description is in its header, with the engine.
 */
#include "framework/helpers/FolderReference.h"

#include "engine/reflect/Registry.h"

ENGINE_REGISTER(EditorUtils::FolderReference)
