// The ready-made tweens write the property they name and can be killed through their target.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Core/Runtime.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/SpriteRenderer.h"

namespace {

using Engine::Tween;
using Engine::Tweens;

// Runs one scenario over a table of ready-made tweens: start a one-second tween on a fresh widget,
// step a quarter of a second, read the property, kill through a target, then step again and see
// that nothing moved. A row supplies the start, read and target functions, and its read function
// rescales the property to 0..1 so that one expected value serves all rows. Widgets holds one
// object carrying the components the rows need; its members initialise in declaration order, so
// object has to stay first.
struct Widgets {
    Engine::GameObject* object = Engine::CreateUIObject("widget");
    Engine::RectTransform* rect = Engine::RectOf(object);
    Engine::CanvasGroup* group = object->AddComponent<Engine::CanvasGroup>();
    Engine::Image* image = object->AddComponent<Engine::Image>();
    Engine::Slider* slider = object->AddComponent<Engine::Slider>();
    Engine::RectMask* mask = object->AddComponent<Engine::RectMask>();
    Engine::SpriteRenderer* sprite = object->AddComponent<Engine::SpriteRenderer>();
};

TEST(TweenShortcuts, EachWritesItsPropertyAndStopsWithItsTarget) {
    struct Case {
        const char* name;
        std::function<Tween(Widgets&)> start;
        std::function<float(Widgets&)> read;  // the animated value, 0 at the start, 1 at the end
        // What the kill goes through. It need not be the pointer the tween was started with: a
        // tween on a RectTransform is also found through its transform or its Component base.
        std::function<Engine::TweenTarget(Widgets&)> target;
    };
    // The last argument of a shortcut is the duration, the one before it the end value. Properties
    // that start at 1 are read as their distance from 1: a fade to 0 stands at alpha 0.75 after a
    // quarter, read as 1 - 0.75 = 0.25. Scale goes from 1 to 2, so it is read as 1.25 - 1. A new
    // row needs a read function that starts at 0 and ends at 1.
    const Case cases[] = {
        {"anchored x", [](Widgets& w) { return Tweens::AnchorPosX(w.rect, 1, 1); },
         [](Widgets& w) { return w.rect->AnchoredPosition().x; }, [](Widgets& w) { return Engine::TweenTarget(w.rect); }},
        {"anchored y", [](Widgets& w) { return Tweens::AnchorPosY(w.rect, 1, 1); },
         [](Widgets& w) { return w.rect->AnchoredPosition().y; },
         [](Widgets& w) { return Engine::TweenTarget(&w.rect->transform()); }},
        {"anchored position", [](Widgets& w) { return Tweens::AnchorPos(w.rect, {1, 1}, 1); },
         [](Widgets& w) { return w.rect->AnchoredPosition().y; }, [](Widgets& w) { return Engine::TweenTarget(w.rect); }},
        {"anchored x, killed through the rectangle as a component",
         [](Widgets& w) { return Tweens::AnchorPosX(w.rect, 1, 1); },
         [](Widgets& w) { return w.rect->AnchoredPosition().x; },
         [](Widgets& w) { return Engine::TweenTarget(static_cast<Engine::Component*>(w.rect)); }},
        {"local x", [](Widgets& w) { return Tweens::LocalMoveX(w.rect, 1, 1); },
         [](Widgets& w) { return w.rect->LocalPosition().x; }, [](Widgets& w) { return Engine::TweenTarget(w.rect); }},
        {"world y", [](Widgets& w) { return Tweens::MoveY(w.object->transform(), 1, 1); },
         [](Widgets& w) { return w.object->transform().Position().y; },
         [](Widgets& w) { return Engine::TweenTarget(w.rect); }},
        {"scale", [](Widgets& w) { return Tweens::Scale(w.object->transform(), 2, 1); },
         [](Widgets& w) { return w.object->transform().LocalScale().z - 1; },
         [](Widgets& w) { return Engine::TweenTarget(&w.object->transform()); }},
        {"group alpha", [](Widgets& w) { return Tweens::Fade(w.group, 0, 1); },
         [](Widgets& w) { return 1 - w.group->Alpha(); }, [](Widgets& w) { return Engine::TweenTarget(w.group); }},
        {"image alpha", [](Widgets& w) { return Tweens::Fade(w.image, 0, 1); },
         [](Widgets& w) { return 1 - w.image->Color().a; }, [](Widgets& w) { return Engine::TweenTarget(w.image); }},
        {"image colour", [](Widgets& w) { return Tweens::ColorTo(w.image, {1, 0, 1, 1}, 1); },
         [](Widgets& w) { return 1 - w.image->Color().g; }, [](Widgets& w) { return Engine::TweenTarget(w.image); }},
        {"fill", [](Widgets& w) { return Tweens::FillAmount(w.image, 0, 1); },
         [](Widgets& w) { return 1 - w.image->FillAmount(); }, [](Widgets& w) { return Engine::TweenTarget(w.image); }},
        {"slider", [](Widgets& w) { return Tweens::Value(w.slider, 1, 1); },
         [](Widgets& w) { return w.slider->Value(); }, [](Widgets& w) { return Engine::TweenTarget(w.slider); }},
        {"mask insets", [](Widgets& w) { return Tweens::Padding(w.mask, {0, 0, 1, 0}, 1); },
         [](Widgets& w) { return w.mask->Padding().z; }, [](Widgets& w) { return Engine::TweenTarget(w.mask); }},
        {"renderer alpha", [](Widgets& w) { return Tweens::Fade(w.sprite, 0, 1); },
         [](Widgets& w) { return 1 - w.sprite->Alpha(); }, [](Widgets& w) { return Engine::TweenTarget(w.sprite); }},
        {"material float", [](Widgets& w) { return Tweens::MaterialFloat(w.sprite, "_Arc2", 1, 1); },
         [](Widgets& w) { return w.sprite->Material().GetFloat("_Arc2"); },
         [](Widgets& w) { return Engine::TweenTarget(w.sprite); }},
    };
    Engine::Runtime runtime;
    for (const Case& c : cases) {
        Widgets w;
        // Linear makes progress equal to elapsed time; the default OutQuad would already be at
        // 0.4375 after the first step.
        Tween t = c.start(w).SetEase(Engine::Ease::Linear);
        runtime.Step(0.25f);
        EXPECT_NEAR(c.read(w), 0.25f, 1e-4f) << c.name;
        // A count of 1 shows that the target found this tween and no other left over from an
        // earlier row.
        EXPECT_EQ(Tweens::Kill(c.target(w)), 1) << c.name;
        // A tween that survived the kill would read 0.5 after this step.
        runtime.Step(0.25f);
        EXPECT_NEAR(c.read(w), 0.25f, 1e-4f) << c.name << " after the kill";
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
    // A null target gives an empty handle, which converts to false, instead of a tween.
    EXPECT_FALSE(Tweens::AnchorPosX(nullptr, 1, 1));
}

}  // namespace
