// The live objects of the Xlib layer. Every handle an application passes is looked up here before it is
// used, so a pointer the layer did not make, or one it freed, is never dereferenced.
#pragma once

namespace WXLib {

class t_XDrawable;
class t_XGContext;
class t_XFont;

enum e_LiveKind { liveDrawable = 1, liveGC, liveFont };

void RegisterObject(const void* object, e_LiveKind kind);
void UnregisterObject(const void* object);

/// The object behind a handle, or null when the handle is not a live object of that class.
t_XDrawable* LiveDrawable(const void* handle);
t_XGContext* LiveGC(const void* handle);
t_XFont* LiveFont(const void* handle);

} // namespace WXLib
