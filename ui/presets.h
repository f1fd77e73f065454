#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QWidget;
class TControlWindow;
class TSimulationHost;

// Guided scenarios for a lesson: each sets up the run through the controls a user would use,
// so that the saved run keeps it, and says in one sentence what to watch for.
class TPresets : public QObject {
    Q_OBJECT

public:
    struct TPreset {
        QString Name;
        QString WatchFor;
        std::optional<QString> Target;
        std::optional<QString> Food;
        std::optional<bool> Selection;
        bool Plague = false;
    };

    TPresets(TControlWindow& Controls, TSimulationHost& Host, QWidget* HintParent);
    ~TPresets() override;

    static QList<TPreset> all();
    // The tank menu's submenu, one entry a preset.
    QMenu* menu() const { return Menu.get(); }
    // Sets the preset up and shows what to watch for.
    void apply(const TPreset& Preset);

private:
    TControlWindow& Controls;
    TSimulationHost& Host;
    QWidget* HintParent;
    std::unique_ptr<QMenu> Menu;
};
