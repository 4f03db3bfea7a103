/*
 * Reveals the first step still Unseen, marking it Hinted before showing its text; with none left,
 * it shows no step.
 */
#include "fr/TipBox.h"

#include "fr/Classes.h"
#include "fr/simpleLevel.h"

namespace fr {

FR_CLASS(TipBox, "btn_close");

void TipBox::setup() {
    if (!begin()) return;
    auto& state = level->getCurAnswerState();
    for (size_t k = 0; k < state.size() && k < steps->size(); ++k) {
        if (state[k] != stepState::Unseen) continue;
        level->getAnswer(StepId{unsigned(k)});
        showStep(int(k), (*steps)[k]);
        return;
    }
}

}  // namespace fr
