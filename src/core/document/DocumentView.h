#pragma once

// What shows a document: told after every document read from a file or
// created empty, so that it can lay the new contents out.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual void OnInitialUpdate() = 0;
};
