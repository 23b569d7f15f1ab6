#pragma once
// Every Lumora QML module is a static plugin: include this once in each executable
// that loads QML, so the modules register themselves.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Lumora_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_PreviewsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_GuidePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_WallpaperPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_EditorPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)
