// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QObject>
#include <QPluginLoader>
#include <QStringList>

#include <memory>

namespace ui {

// Where the program's own plugins are looked for, the first that has one wins: beside
// the program (build tree, copy on a USB key), then the installed plugin folder
// (../lib/x86_64-linux-gnu/numora on Debian).
QStringList PluginFolders();

// The first plugin named `name` in the folders whose instance offers `Interface`; it
// stays loaded, owned by `holder`. None when no folder has one.
template <class Interface>
Interface* LoadPlugin(
    const QStringList& folders, const QString& name, std::unique_ptr<QObject>& holder)
{
    for (const QString& folder : folders) {
        QPluginLoader loader(QDir(folder).filePath(name));
        QObject* const instance = loader.instance();
        if (auto* offered = qobject_cast<Interface*>(instance)) {
            holder.reset(instance);
            return offered;
        }
        // Some other plugin under our name: unloading it ends its instance too.
        if (instance)
            loader.unload();
    }
    return nullptr;
}

}
