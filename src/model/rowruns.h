#pragma once
// Row bookkeeping shared by the list models: removals in runs of adjacent rows, and `count`.
#include <QAbstractItemModel>
#include <functional>

namespace rowruns {

// Calls remove(first, last) for each run of rows that `matches`, from the end, so that the
// rows still to remove keep their numbers.
inline void removeMatching(int size, const std::function<bool(int)> &matches,
                           const std::function<void(int, int)> &remove)
{
    for (int last = size - 1; last >= 0; --last) {
        if (!matches(last))
            continue;
        int first = last;
        while (first > 0 && matches(first - 1))
            --first;
        remove(first, last);
        last = first;
    }
}

// Connects every change of a model's row count to its `changed` signal.
template<typename Model>
void connectCountChanged(Model *model, void (Model::*changed)())
{
    for (auto rows : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(model, rows, model, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, model, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model, changed);
}

} // namespace rowruns
