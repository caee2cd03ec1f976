#pragma once
// Builders of the word game's pooled objects: each makes one fresh member
// under the parent it is given (the pools call them), complete with the
// component the pool hands out and that component's parts wired up. The list
// entries are drawn by their scene files (content/scenes/word-pack-entry.json,
// word-category-card.json and word-level-tile.json), found by their names here.

#include "engine/core/SceneObject.h"

namespace Lexiweave::App::WordTemplates {

// A letter of the wheel (LetterUI), 120 across.
Engine::SceneObject& Letter(Engine::SceneObject& parent);
// A board cell (WordBoardCell), 100 across; the boards scale it to their cell size.
Engine::SceneObject& BoardCell(Engine::SceneObject& parent);
// A pack of the pack list (PackItemUI) with room for four categories in two rows.
Engine::SceneObject& PackEntry(Engine::SceneObject& parent);
// A category inside a pack entry (CategoryItemUI).
Engine::SceneObject& CategoryEntry(Engine::SceneObject& parent);
// A level of the level list (LevelItemUI) with its letter preview and lock,
// and the highlight that pulses on the next level to play.
Engine::SceneObject& LevelEntry(Engine::SceneObject& parent);

inline constexpr const char* kCurrentLevelAnimationId = "current_level";

}  // namespace Lexiweave::App::WordTemplates
