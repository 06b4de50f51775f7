// The live toolkit objects. Every handle an application passes is looked up here before it is used, so a
// pointer the toolkit did not make, or one it freed, is never dereferenced.
#pragma once

class RavlinObject;

void RavlinLive_Add(RavlinObject* object);
void RavlinLive_Remove(RavlinObject* object);
/// The object, or null when `handle` is not a live toolkit object.
RavlinObject* RavlinLive_Find(const void* handle);
/// Number of live objects.
int RavlinLive_Count();
