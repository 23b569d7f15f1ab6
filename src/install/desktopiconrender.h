#pragma once
// The themed picture of one app as a desktop icon: the exported picture drawn at a size
// of the icon theme. Every call into the renderer for the desktop's icons is made here.
#include "customapp.h"
#include "rendercontext.h"
#include "theme.h"
#include <QByteArray>
#include <map>
#include <memory>
#include <mutex>

class ExportBatch;

class DesktopIconRender
{
public:
    DesktopIconRender(Theme theme, RenderContext context);
    ~DesktopIconRender();
    DesktopIconRender(const DesktopIconRender &) = delete;
    DesktopIconRender &operator=(const DesktopIconRender &) = delete;
    // A PNG `pixels` a side; empty when it could not be drawn. Safe from several threads.
    [[nodiscard]] QByteArray png(const CustomApp &app, int pixels) const;

private:
    [[nodiscard]] std::shared_ptr<const ExportBatch> batch(int pixels) const;

    Theme m_theme;
    RenderContext m_context;
    mutable std::mutex m_mutex;
    // One batch per size: its background, overlay and frame drawn once for every app.
    mutable std::map<int, std::shared_ptr<const ExportBatch>> m_batches;
};
