file(REMOVE_RECURSE
  "librelso_core.a"
)
