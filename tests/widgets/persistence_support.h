// Forms saved into object-stream files and loaded back: file helpers, an error recorder and the
// multi-class form the round-trip and damage tests share.
#pragma once

#include <Ondrel/s_objectstream.h>

#include <QPointer>
#include <QWidget>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

using t_Bytes = std::vector<unsigned char>;

struct t_FreeStream {
    void operator()(s_ObjectStream* stream) const { stream->Free(); }
};
using t_Stream = std::unique_ptr<s_ObjectStream, t_FreeStream>;

/// A fresh path in the test's temporary folder.
std::string FormPath(const std::string& name);
t_Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const t_Bytes& bytes);
t_Stream NewStream();
/// The file after its header (magic, flag word and the file's own name).
t_Bytes FileBody(const t_Bytes& file);
/// The offset of the first byte in which two files differ; -1 when they are equal.
long FirstDifference(const t_Bytes& a, const t_Bytes& b);

/// Writes `object` as one record of `type` into a new file; returns the file's bytes.
t_Bytes SaveForm(QObject* object, const std::string& path, t_SMetaType* type = nullptr, void* param = nullptr);

/// Records every reported code and accepts them all (the interceptor's choice: go on).
struct t_AcceptAll {
    std::vector<int> codes;
    void Attach(s_ObjectStream* stream);
};

/// The outcome of loading one record.
struct t_Loaded {
    QObject* object = nullptr; ///< owned by the caller (null when nothing came back)
    int code = 0;              ///< the stream error that ended the load, 0 when none
};

/// Reads one record of `expected` from `path` into `into` (null: a new object) and links it. Errors
/// propagate as their codes unless `accept` takes them; the stream is closed.
t_Loaded LoadForm(const std::string& path, QObject* into = nullptr, t_SMetaType* expected = nullptr,
                  void* param = nullptr, t_AcceptAll* accept = nullptr);

/// The form of the round-trip tests: a top-level widget holding nested children of many classes,
/// layouts, a library window and a timer; every widget is reachable by its object name.
QWidget* BuildForm();

/// A description of a widget tree (class, name, geometry, visibility, state, palette, font and
/// each class's own data) for comparing a loaded form with its original.
std::string Describe(const QWidget* root);

/// Children of the Qt classes with records of their own, added to the form.
void AddClassParts(QWidget* top);
/// Scroll views (a scroll view with children in its viewport, a list box, a text view), which come
/// back the same but are not part of the byte-identical round trip.
void AddScrollViews(QWidget* top);
/// The own data of those classes, appended to a widget's line.
void DescribeClassData(std::ostream& out, const QWidget* widget);

/// Ends a form or object: the library's windows inside it through Free, as they must be, then the rest.
void DeleteForm(QObject* object);
struct t_DeleteForm {
    void operator()(QObject* object) const { DeleteForm(object); }
};
using t_Owned = std::unique_ptr<QObject, t_DeleteForm>;

/// Empty when both descriptions agree; otherwise the first pair of lines that differ.
std::string FirstDifferentLine(const std::string& a, const std::string& b);

/// Every widget alive in the application.
int LiveWidgets();
