// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader (Narrator, NVDA) is told, read through UI Automation as
// they read it:
//   uia focus        each element that gets the keyboard focus, one line each: depth 0,
//                    control type, name and full description, tab-separated; and for
//                    each line "tree TITLE" read from standard input, every element of
//                    the top-level window TITLE, one line each (depth, type, name,
//                    description) after "tree<TAB>", then "tree end"; until standard
//                    input closes. One process answers them all: a wine process takes
//                    seconds to start on a loaded machine.
// Properties are read with GetCurrentPropertyValueEx, which wine implements where it
// does not implement the direct getters. Lines are UTF-8.
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

std::string Utf8(const wchar_t* text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size - 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

std::string Property(IUIAutomationElement* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    std::string result;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(id, TRUE, &value))) {
        if (value.vt == VT_BSTR)
            result = Utf8(value.bstrVal);
        else if (value.vt == VT_I4)
            result = std::to_string(value.lVal);
    }
    VariantClear(&value);
    return result;
}

// The names screen readers' documentation uses for the control types met here.
std::string ControlType(IUIAutomationElement* element)
{
    const std::string id = Property(element, UIA_ControlTypePropertyId);
    const struct {
        int id;
        const char* name;
    } types[] = { { UIA_ButtonControlTypeId, "Button" }, { UIA_CheckBoxControlTypeId, "CheckBox" },
        { UIA_EditControlTypeId, "Edit" }, { UIA_GroupControlTypeId, "Group" },
        { UIA_PaneControlTypeId, "Pane" }, { UIA_RadioButtonControlTypeId, "RadioButton" },
        { UIA_TextControlTypeId, "Text" }, { UIA_WindowControlTypeId, "Window" },
        { UIA_TitleBarControlTypeId, "TitleBar" }, { UIA_ListControlTypeId, "List" },
        { UIA_ListItemControlTypeId, "ListItem" }, { UIA_ImageControlTypeId, "Image" } };
    for (const auto& type : types)
        if (id == std::to_string(type.id))
            return type.name;
    return id.empty() ? "?" : id;
}

// An element's line: depth, control type, name and full description.
std::string Line(IUIAutomationElement* element, int depth, const char* prefix = "")
{
    return prefix + std::to_string(depth) + "\t" + ControlType(element) + "\t"
        + Property(element, UIA_NamePropertyId) + "\t"
        + Property(element, UIA_FullDescriptionPropertyId) + "\n";
}

void Walk(
    IUIAutomationTreeWalker* walker, IUIAutomationElement* element, int depth, std::string& lines)
{
    lines += Line(element, depth, "tree\t");
    IUIAutomationElement* child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        Walk(walker, child, depth + 1, lines);
        IUIAutomationElement* next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

// The client's work, in the order it came: an element that got the focus (held), a
// window whose tree is asked for, or the end of the input. One thread, the main one, does
// it all and asks the program everything: the focus handler only hands its element over
// and returns, so that no call of UI Automation waits for another made at the same time
// from another thread, which wine's may answer never (a verdict window's tree waited for
// more than 30 s now and then, while the handler read the focus).
struct Work {
    IUIAutomationElement* focused = nullptr;
    std::string tree;
    bool end = false;
};

class WorkQueue {
public:
    WorkQueue()
    {
        InitializeCriticalSection(&lock_);
        InitializeConditionVariable(&added_);
    }
    void Add(Work work)
    {
        EnterCriticalSection(&lock_);
        works_.push_back(std::move(work));
        LeaveCriticalSection(&lock_);
        WakeConditionVariable(&added_);
    }
    Work Next()
    {
        EnterCriticalSection(&lock_);
        while (works_.empty())
            SleepConditionVariableCS(&added_, &lock_, INFINITE);
        Work work = std::move(works_.front());
        works_.pop_front();
        LeaveCriticalSection(&lock_);
        return work;
    }

private:
    CRITICAL_SECTION lock_;
    CONDITION_VARIABLE added_;
    std::deque<Work> works_;
};

class FocusHandler final : public IUIAutomationFocusChangedEventHandler {
public:
    explicit FocusHandler(WorkQueue& queue)
        : queue_(queue)
    {
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override
    {
        sender->AddRef();
        queue_.Add({ .focused = sender });
        return S_OK;
    }

private:
    WorkQueue& queue_;
};

// Hands each "tree TITLE" line of the standard input to the main thread, then its end.
DWORD WINAPI ReadRequests(void* queue)
{
    auto& works = *static_cast<WorkQueue*>(queue);
    char line[512];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string request(line);
        while (!request.empty() && (request.back() == '\n' || request.back() == '\r'))
            request.pop_back();
        if (request.starts_with("tree "))
            works.Add({ .tree = request.substr(5) });
    }
    works.Add({ .end = true });
    return 0;
}

void Print(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// The lines of every element of the window, or none.
std::string Tree(IUIAutomation* automation, const wchar_t* title)
{
    HWND window = FindWindowW(nullptr, title);
    if (!window) {
        std::fprintf(stderr, "uia: no window titled %s\n", Utf8(title).c_str());
        return {};
    }
    IUIAutomationElement* root = nullptr;
    IUIAutomationCondition* all = nullptr;
    IUIAutomationTreeWalker* walker = nullptr;
    if (FAILED(automation->ElementFromHandle(window, &root)) || !root
        || FAILED(automation->CreateTrueCondition(&all))
        || FAILED(automation->CreateTreeWalker(all, &walker))) {
        std::fprintf(stderr, "uia: the window's tree cannot be walked\n");
        return {};
    }
    std::string lines;
    Walk(walker, root, 0, lines);
    walker->Release();
    all->Release();
    root->Release();
    return lines;
}

std::wstring Wide(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(size > 0 ? size - 1 : 0, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, result.data(), size);
    return result;
}

int Focus(IUIAutomation* automation)
{
    WorkQueue works;
    FocusHandler handler(works);
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, &handler))) {
        std::fprintf(stderr, "uia: focus changes cannot be followed\n");
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    CloseHandle(CreateThread(nullptr, 0, ReadRequests, &works, 0, nullptr));
    for (Work work = works.Next(); !work.end; work = works.Next()) {
        if (work.focused) {
            Print(Line(work.focused, 0));
            work.focused->Release();
        } else {
            Print(Tree(automation, Wide(work.tree).c_str()) + "tree end\n");
        }
    }
    automation->RemoveAllEventHandlers();
    return 0;
}
}

int wmain(int argc, wchar_t* argv[])
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (!(mode == L"focus" && argc == 2)) {
        std::fprintf(stderr, "usage: uia focus\n");
        return 2;
    }
    // Lines end with LF alone, as the shell scripts reading them expect.
    _setmode(_fileno(stdout), _O_BINARY);
    // Events arrive on threads of UI Automation's own: the client's is multithreaded.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* automation = nullptr;
    const HRESULT made = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
        IID_IUIAutomation, reinterpret_cast<void**>(&automation));
    if (FAILED(made)) {
        std::fprintf(
            stderr, "uia: no UI Automation here (0x%08lx)\n", static_cast<unsigned long>(made));
        return 1;
    }
    const int status = Focus(automation);
    automation->Release();
    CoUninitialize();
    return status;
}
