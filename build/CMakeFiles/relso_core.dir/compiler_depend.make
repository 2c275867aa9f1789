# Empty compiler generated dependencies file for relso_core.
# This may be replaced when dependencies are built.
