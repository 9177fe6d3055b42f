// Finds a control by its name, failing with the names that do exist.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>
#include <stdexcept>

namespace zoltera::ui::test_support {

template <class T>
T* child(QWidget* parent, const QString& name) {
    if (parent == nullptr) throw std::runtime_error("no parent widget to look in");
    if (T* found = parent->findChild<T*>(name)) return found;
    QStringList names;
    for (QObject* object : parent->findChildren<QObject*>()) {
        if (!object->objectName().isEmpty()) names << object->objectName();
    }
    throw std::runtime_error(QStringLiteral("Child '%1' not found in '%2'. Available: %3")
                                 .arg(name, parent->objectName(), names.join(", "))
                                 .toStdString());
}

}  // namespace zoltera::ui::test_support
