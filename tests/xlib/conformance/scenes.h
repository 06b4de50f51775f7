// The conformance scenes: each draws on a fresh scene-sized pixmap cleared to a patterned background.
#pragma once

#include "scene_xlib.h"

inline constexpr int sceneWidth = 160;
inline constexpr int sceneHeight = 120;

struct t_Scene {
    const char* name;
    void (*draw)(const t_SceneEnv& env, Drawable target, GC gc);
};

/// The scenes in a fixed order, ended by a null name.
extern const t_Scene scenes[];

/// A patterned background: bands and checks of several colours, so that every GC function shows.
void DrawBackground(const t_SceneEnv& env, Drawable target, GC gc);
