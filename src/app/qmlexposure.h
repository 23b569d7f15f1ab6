#pragma once
// Hands every shared object of a run to the QML singletons (the window, the screenshots,
// the Qt Quick tests). Apart from AppContext, so that the commands that draw no window
// link without Qt Quick.
struct AppContext;

void exposeToQml(AppContext &context);
