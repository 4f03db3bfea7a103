#pragma once
// The game controller: the save record, the windows, the course from level to level
// and the Back key.
#include <array>
#include <memory>
#include <string>

#include "fr/Window.h"

namespace fr {

class LocalStore;

class main : public Clip {
public:
    main();
    ~main() override;
    static main* inst;
    // The local store of the save record.
    static constexpr const char* storeName = "marrowgatetst8";

    std::string currentWindow;
    int language;
    std::array<int, 15> saveGame{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::array<int, 15> tipsState{};

    void setup() override;  // the start-up
    void showWindow(const std::string& name, bool replace = false, WindowArgs args = {}, bool withSound = true);
    void removeWindow(const std::string& name = "");
    void showLevel(int index);
    void winLevel(int index);
    int returnNextLevel() const;
    void writeSO();
    void playSound(const std::string& name);

    // The child of that name lowest in the drawing order, if any.
    DisplayObject* childNamed(const std::string& name) const;

private:
    void loadRecord();
    std::unique_ptr<LocalStore> store_;
    bool writeFailed_ = false;
};

}  // namespace fr
