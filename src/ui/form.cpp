/*
 * Builds a window's controls from its design table, owns them and keeps each one's spec so texts
 * can be redone in either language. Build makes each control through MakeControl and hands it to
 * Adopt, which parents it and registers it by name and creation order; Build then sets its place
 * and design values. The Hungarian texts are applied before any design selection, because lists
 * and radio groups only get their items from ApplyLanguage. ScaledBounds turns a design place into
 * screen pixels using the Form at the top of the parent chain.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/choice_controls.h"
#include "ui/folder_list.h"
#include "ui/grid.h"
#include "ui/picture.h"
#include "ui/text_controls.h"
#include "ui/thumbnail_view.h"
#include "ui/value_controls.h"

namespace rotapix::ui {
namespace {

// Kinds without a case here, such as groups, panels and labels, fall to a plain Container.
std::unique_ptr<Control> MakeControl(const ControlSpec& spec) {
    switch (spec.kind) {
        case ControlKind::Page: return std::make_unique<Page>(spec.name);
        case ControlKind::CheckBox: return std::make_unique<CheckBox>(spec.name, spec.kind);
        case ControlKind::RadioGroup: {
            auto group = std::make_unique<RadioGroup>(spec.name, spec.kind);
            group->SetColumns(spec.columns);
            return group;
        }
        case ControlKind::Button:
        case ControlKind::GlowButton:
        case ControlKind::HtmlLabel: return std::make_unique<Button>(spec.name, spec.kind);
        case ControlKind::Edit: return std::make_unique<Edit>(spec.name, spec.kind);
        case ControlKind::FileNameEdit: return std::make_unique<FileNameEdit>(spec.name, spec.kind);
        case ControlKind::Memo: return std::make_unique<Memo>(spec.name, spec.kind);
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
        case ControlKind::DriveList:
        case ControlKind::FileList: return std::make_unique<ListControl>(spec.name, spec.kind);
        case ControlKind::FolderList: return std::make_unique<FolderList>(spec.name, spec.kind);
        case ControlKind::Grid: return std::make_unique<Grid>(spec.name, spec.kind);
        case ControlKind::SpinEdit: {
            auto spin = std::make_unique<SpinEdit>(spec.name, spec.kind);
            spin->SetRange(spec.minimum, spec.maximum, spec.step);
            return spin;
        }
        case ControlKind::TrackBar: {
            auto bar = std::make_unique<TrackBar>(spec.name, spec.kind);
            bar->SetRange(spec.minimum, spec.maximum);
            return bar;
        }
        case ControlKind::ProgressBar: {
            auto bar = std::make_unique<ProgressBar>(spec.name, spec.kind);
            bar->SetMinimum(spec.minimum);
            // A progress bar whose design maximum is not above its minimum gets 100 as its
            // maximum.
            bar->SetMaximum(spec.maximum > spec.minimum ? spec.maximum : 100);
            return bar;
        }
        case ControlKind::Picture:
        case ControlKind::ImageView: return std::make_unique<Picture>(spec.name, spec.kind);
        case ControlKind::ThumbnailView: return std::make_unique<ThumbnailView>(spec.name, spec.kind);
        case ControlKind::TimePicker: return std::make_unique<TimePicker>(spec.name, spec.kind);
        case ControlKind::HotKeyField: return std::make_unique<HotKeyField>(spec.name, spec.kind);
        default: return std::make_unique<Container>(spec.name, spec.kind);
    }
}

// A text the program wrote at run time (a count, a file name) is none of
// the designed texts, and a language switch leaves it alone.
bool IsDesigned(const std::string& current, const Texts& texts) {
    // Empty counts as designed, so a control never given a text still receives one.
    return current.empty() || (texts.hu && current == texts.hu) || (texts.en && current == texts.en);
}

bool IsDesigned(const std::deque<std::string>& lines, const Texts& texts) {
    const auto same = [&lines](const char* text) {
        const std::vector<std::string> designed = SplitLines(text);
        // Compares both lengths and every line, so a memo with one extra line no longer counts as
        // designed.
        return std::equal(lines.begin(), lines.end(), designed.begin(), designed.end());
    };
    return lines.empty() || (texts.hu && same(texts.hu)) || (texts.en && same(texts.en));
}

const char* TextIn(const Texts& texts, core::Language language) {
    return language == core::Language::Hungarian ? texts.hu : texts.en;
}

}  // namespace

Form::Form(std::string name) : Control(std::move(name), ControlKind::Window) {
    // Registering the form under its own name lets specs name the window as their parent, which
    // Build also relies on when a spec's parent is null.
    byName_[Name()] = this;
}

Form::Form(std::string name, int clientWidth, int clientHeight, const std::vector<ControlSpec>& specs)
    : Form(std::move(name)) {
    SetBounds({0, 0, clientWidth, clientHeight});
    Build(specs);
}

Form::~Form() = default;

void Form::Adopt(std::unique_ptr<Control> control, Control* parent) {
    // The parent is set before registration; a later control of the same name replaces the earlier
    // one in byName_.
    control->SetParent(parent);
    order_.push_back(control.get());
    byName_[control->Name()] = control.get();
    owned_.push_back(std::move(control));
}

void Form::Build(const std::vector<ControlSpec>& specs, const std::string& pageControlName) {
    PageControl* pages = nullptr;
    for (const ControlSpec& spec : specs) {
        if (spec.kind == ControlKind::Page && !pages) {
            // The page control is made once, on the first page spec, covering the whole client
            // area and parented to the form.
            pages = &Add<PageControl>(pageControlName);
            pages->SetBounds({0, 0, Bounds().width, Bounds().height});
        }
        Control* parent = Find(spec.parent ? spec.parent : Name());
        // A parent must come earlier in the table than its children, otherwise Build throws here.
        if (!parent) throw std::logic_error(std::string("parent missing for ") + spec.name);
        auto control = MakeControl(spec);
        Control& ref = *control;
        Adopt(std::move(control), parent);
        // Specs are stored by control address; SpecOf and ApplyLanguage look them up that way.
        specs_[&ref] = spec;
        ref.SetBounds({spec.x, spec.y, spec.width, spec.height});
        if (!spec.visible) ref.SetVisible(false);
        if (spec.kind == ControlKind::Page) pages->AddPage(static_cast<Page&>(ref));
        if (auto* spin = dynamic_cast<SpinEdit*>(&ref)) spin->SetValue(spec.value);
        if (auto* bar = dynamic_cast<TrackBar*>(&ref)) bar->SetPosition(spec.value);
        if (auto* picker = dynamic_cast<TimePicker*>(&ref))
            picker->SetTime({spec.value / 3600, spec.value / 60 % 60, spec.value % 60, 0});
        if (auto* field = dynamic_cast<HotKeyField*>(&ref)) field->SetShortcut(static_cast<uint16_t>(spec.value));
    }
    // Design selections: set after the items exist (ApplyLanguage fills them).
    ApplyLanguage(core::Language::Hungarian);
    for (const ControlSpec& spec : specs) {
        Control* control = Find(spec.name);
        if (auto* group = dynamic_cast<RadioGroup*>(control)) group->SetItemIndex(spec.value);
        // A list's design index outside its items ends as -1, whereas a radio group clamps it to
        // its last item.
        if (auto* list = dynamic_cast<ListControl*>(control)) list->SetItemIndex(spec.value);
    }
}

Control* Form::Find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ControlSpec* Form::SpecOf(const Control& control) const {
    const auto it = specs_.find(&control);
    return it == specs_.end() ? nullptr : &it->second;
}

Rect ScaledBounds(const Control& control) {
    const Control* root = &control;
    while (root->Parent()) root = root->Parent();
    // Only a Form at the root supplies a DPI; a control outside one keeps its design bounds.
    const auto* form = dynamic_cast<const Form*>(root);
    const Rect& b = control.Bounds();
    if (!form) return b;
    const int left = form->Scaled(b.x), top = form->Scaled(b.y);
    // Width and height come from scaled edges rather than scaled lengths: at 144 DPI, x 5 and
    // width 5 give left 8 and right 15, so width 7, and a neighbour at x 10 still starts at 15.
    return {left, top, form->Scaled(b.x + b.width) - left, form->Scaled(b.y + b.height) - top};
}

void Form::SetHintBackground(const Fill& fill) {
    if (hintBackground_ == fill) return;
    hintBackground_ = fill;
    Notify(Aspect::Colour);
}

void Form::ApplyLanguage(core::Language language) {
    for (Control* control : order_) {
        const ControlSpec* spec = SpecOf(*control);
        // Controls added after Build have no spec and keep their texts.
        if (!spec) continue;
        if (const char* caption = TextIn(spec->caption, language)) {
            if (auto* memo = dynamic_cast<Memo*>(control)) {
                // Memos take the caption as lines, progress bars as value text and others as
                // caption, each only while the current text is still a designed one.
                if (IsDesigned(memo->Lines(), spec->caption)) memo->SetLines(SplitLines(caption));
            } else if (auto* bar = dynamic_cast<ProgressBar*>(control)) {
                if (IsDesigned(bar->ValueText(), spec->caption)) bar->SetValueText(caption);
            } else if (IsDesigned(control->Caption(), spec->caption)) {
                control->SetCaption(caption);
            }
        }
        // Tips are replaced whenever the language has one, whatever they hold.
        if (const char* tip = TextIn(spec->tip, language)) control->SetHint(tip);
        if (const char* items = TextIn(spec->items, language)) {
            // Item lists are always replaced; a radio group keeps its clamped index and a list
            // keeps a single selection still in range.
            if (auto* group = dynamic_cast<RadioGroup*>(control)) group->SetItems(SplitLines(items));
            if (auto* list = dynamic_cast<ListControl*>(control)) list->SetItems(SplitLines(items));
        }
    }
}

}  // namespace rotapix::ui
