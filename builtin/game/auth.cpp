// The built-in account handler, and when it saves.
#include "builtin/game/auth_file.h"
#include "builtin/game/init.h"
#include "support/files.h"

namespace loam {
namespace {

constexpr double SAVE_INTERVAL = 600;
constexpr std::string_view AUTH_FILE = "auth.txt";

Privileges storable(Privileges privileges) {
  std::erase_if(privileges, [](const std::string& name) { return !fits_auth_field(name); });
  return privileges;
}

class BuiltinAuth {
 public:
  explicit BuiltinAuth(Core& core) : core_(core), auth_file_path_(core.world_file(AUTH_FILE)) {}

  std::optional<AuthEntry> get_auth(std::string_view name) const {
    const AuthEntry* stored = lookup(auth_table_, name);
    if (!stored) return {};
    AuthEntry entry = *stored;
    const bool singleplayer = core_.server.is_singleplayer();
    if (!singleplayer && core_.settings.get("name") != name) return entry;
    for (const auto& [privilege, definition] : core_.registered_privileges())
      if (singleplayer ? definition.give_to_singleplayer : *definition.give_to_admin)
        entry.privileges.insert(privilege);
    return entry;
  }

  void create_auth(std::string_view name, std::string_view password) {
    if (!can_hold(name, password)) return;
    core_.log(LogLevel::action, "[AUTH] Adding entry for new player ", name);
    const Privileges privileges = string_to_privs(core_.settings.get("default_privs").value_or("interact,shout"));
    auth_table_[std::string(name)] = {std::string(password), storable(privileges), core_.host.unix_time()};
    is_unsaved_ = true;
  }

  bool set_password(std::string_view name, std::string_view password) {
    if (!can_hold(name, password)) return false;
    AuthEntry* entry = lookup(auth_table_, name);
    core_.log(LogLevel::action, "[AUTH] Setting password for ", entry ? "existing" : "new", " player ", name);
    if (entry)
      entry->password = password;
    else
      create_auth(name, password);
    is_unsaved_ = true;
    return true;
  }

  void set_privileges(std::string_view name, const Privileges& privileges) {
    if (!can_hold(name, "")) return;
    core_.log(LogLevel::action, "[AUTH] Setting privileges for player ", name);
    if (!auth_table_.contains(name))
      create_auth(name, core_.server.get_password_hash(name, core_.settings.get("default_password").value_or("")));

    const Privileges before = auth_table_[std::string(name)].privileges;
    for (const std::string& privilege : privileges)
      if (!before.contains(privilege)) core_.run_priv_callbacks(name, privilege, "", PrivChange::grant);
    for (const std::string& privilege : before)
      if (!privileges.contains(privilege)) core_.run_priv_callbacks(name, privilege, "", PrivChange::revoke);
    auth_table_[std::string(name)].privileges = storable(privileges);
    is_unsaved_ = true;
    core_.server.notify_authentication_modified(name);
  }

  void record_login(std::string_view name) {
    AuthEntry* entry = lookup(auth_table_, name);
    if (!entry) throw std::logic_error(concat("No account to record the login of ", name));
    entry->last_login = core_.host.unix_time();
    is_unsaved_ = true;
  }

  /// Only a missing file means a new world; any other failure throws.
  void read() {
    core_.log(LogLevel::action, "[AUTH] Reading authentication data from disk");
    const FileText file = read_file(auth_file_path_);
    if (!file.text) {
      const std::string complaint =
          concat(auth_file_path_, " could not be opened for reading (", file.error.message(), ')');
      if (!file.is_missing()) throw LoadError(complaint);
      return core_.log(LogLevel::info, complaint, "; assuming new world");
    }
    AuthFile parsed = parse_auth_file(*file.text);
    if (parsed.nameless_lines > 0)
      core_.log(LogLevel::warning, "[AUTH] Skipping ", parsed.nameless_lines, " line(s) without a name in auth.txt");
    auth_table_ = std::move(parsed.accounts);
    is_unsaved_ = false;
    core_.server.notify_authentication_modified("");
  }

  bool reload() {
    try {
      read();
      reload_failure_.reset();
      is_unsaved_ = true;
    } catch (const LoadError& error) {
      core_.log(LogLevel::error, error.what());
      reload_failure_ = error.what();
    }
    return !reload_failure_;
  }

  /// A file that cannot be read is not ours to replace; one that a reload could not take is set aside.
  bool commit() {
    core_.log(LogLevel::action, "[AUTH] Writing authentication data to disk");
    const FileText file = read_file(auth_file_path_);
    if (!file.text && !file.is_missing()) {
      core_.log(LogLevel::error, auth_file_path_, " cannot be read, and is not overwritten: ", file.error.message());
      return false;
    }
    // A copy, so that the accounts file stays in place until the table replaces it.
    if (reload_failure_ && file.text) {
      const auto aside = copy_file_aside(auth_file_path_, *file.text, ".bad");
      if (!aside) {
        core_.log(LogLevel::error, auth_file_path_, " could not be set aside, and is not overwritten");
        return false;
      }
      core_.log(LogLevel::warning, auth_file_path_, ", which /auth_reload could not take, is kept as ", *aside);
    }
    reload_failure_.reset();
    const std::error_code error = write_file(auth_file_path_, format_auth_file(auth_table_), FileAccess::owner_only);
    if (error) core_.log(LogLevel::error, auth_file_path_, " could not be opened for writing: ", error.message());
    return !error;
  }

  /// A file that a reload could not take may hold what its user means to reload once it reads: until a reload takes it
  /// or a commit sets it aside, the accounts are left out of the world's saves, which fail. Also where they have not
  /// changed since the last save that took them, which may have failed and left them waiting to be written over it.
  void save_with_world(WorldFiles& files) {
    if (reload_failure_)
      return files.leave_out(
          AUTH_FILE, concat("/auth_reload failed (", *reload_failure_,
                            "). Once the file reads and is whole, /auth_reload takes its accounts in place of those ",
                            "in play; or /auth_save writes those in play over it, and keeps it aside under a name that "
                            "a warning gives"));
    if (!is_unsaved_) return;
    files.write(AUTH_FILE, format_auth_file(auth_table_), FileAccess::owner_only);
    is_unsaved_ = false;
  }

  std::optional<std::string> refuse_case_clash(std::string_view name, std::string_view) const {
    if (core_.accounts.registered_auth_handler() || auth_table_.contains(name)) return {};
    const std::string lowered = to_lower(name);
    for (const auto& [stored, entry] : auth_table_)
      if (to_lower(stored) == lowered)
        return concat(
            "\nYou can not register as '", name, "'! Another player called '", stored,
            "' is already registered. Please check the spelling if it's your account or use a different name.");
    return {};
  }

 private:
  static bool can_hold(std::string_view name, std::string_view password) {
    return !name.empty() && fits_auth_field(name) && fits_auth_field(password);
  }

  Core& core_;
  std::string auth_file_path_;
  AuthTable auth_table_;
  /// Why the last reload could not take the file, which is then not ours to overwrite until it is set aside.
  std::optional<std::string> reload_failure_;
  /// The world's next save must take the table: it has changed since the last one took it, or has been read anew.
  /// A commit leaves it as it is, since a text that a failed save of the world left waiting would undo the commit.
  bool is_unsaved_ = false;
};

void save_periodically(Core& core) {
  core.after(SAVE_INTERVAL, [&core] {
    core.accounts.auth_commit();
    save_periodically(core);
  });
}

}  // namespace

void load_auth(Core& core) {
  const auto auth = std::make_shared<BuiltinAuth>(core);
  core.accounts.builtin_auth_handler = {
      .get_auth = std::bind_front(&BuiltinAuth::get_auth, auth),
      .create_auth = std::bind_front(&BuiltinAuth::create_auth, auth),
      .set_password = std::bind_front(&BuiltinAuth::set_password, auth),
      .set_privileges = std::bind_front(&BuiltinAuth::set_privileges, auth),
      .reload = std::bind_front(&BuiltinAuth::reload, auth),
      .commit = std::bind_front(&BuiltinAuth::commit, auth),
      .record_login = std::bind_front(&BuiltinAuth::record_login, auth),
  };
  auth->read();

  core.register_on_prejoinplayer(std::bind_front(&BuiltinAuth::refuse_case_clash, auth));
  core.register_on_joinplayer([&core](Player& player) {
    if (const auto& record_login = core.accounts.get_auth_handler().record_login) record_login(player.name());
  });
  core.register_on_shutdown([&core] { core.accounts.auth_commit(); });
  core.register_on_save(std::bind_front(&BuiltinAuth::save_with_world, auth));
  if (!core.server.is_singleplayer()) save_periodically(core);
}

}  // namespace loam
