# The deployment values of the component library (the release list the
# update check reads, the portal and its groups) are chosen when the plugin
# is built (the KELVANE_RELEASE_LIST_URL ... cache values of the top-level
# CMakeLists) and reach the Controls and Private modules as one generated
# script, private/Deployment.js, compiled into both resource prefixes.
set(deployment_dir "${CMAKE_CURRENT_BINARY_DIR}/resources/deployment")
set(deployment_js "${deployment_dir}/Deployment.js")
set(deployment_qrc "${deployment_dir}/KelvaneDeployment.qrc")

# Each value becomes a script string: refuse what would need escaping.
function(kelvane_deployment_value out variable)
    set(value "${${variable}}")
    if(value MATCHES "[\"\\\\\n\r]")
        message(FATAL_ERROR "${variable} may not hold quotes, backslashes or line breaks: ${value}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(kelvane_deployment_group_id out variable)
    kelvane_deployment_value(value ${variable})
    if(NOT value STREQUAL "" AND NOT value MATCHES "^[0-9a-f]+$")
        message(FATAL_ERROR "${variable} is a group id: lower-case hexadecimal digits, or empty: ${value}")
    endif()
    string(LENGTH "${value}" length)
    if(NOT value STREQUAL "" AND NOT length EQUAL 32)
        message(FATAL_ERROR "${variable} is a group id of 32 digits: ${value}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

kelvane_deployment_value(release_list_url KELVANE_RELEASE_LIST_URL)
kelvane_deployment_value(portal_url KELVANE_PORTAL_URL)
kelvane_deployment_group_id(featured_group KELVANE_FEATURED_GROUP_ID)
kelvane_deployment_group_id(samples_group KELVANE_SAMPLES_GROUP_ID)
kelvane_deployment_group_id(templates_group KELVANE_TEMPLATES_GROUP_ID)
kelvane_deployment_group_id(apps_group KELVANE_APPS_PUBLIC_GROUP_ID)

file(CONFIGURE OUTPUT "${deployment_js}" CONTENT
".pragma library
// Generated when the plugin was built: the values of this deployment.

// The release list the update check reads; empty: no check.
var releaseListUrl = \"${release_list_url}\"
// The portal a tool uses until the user chooses another.
var portalUrl = \"${portal_url}\"
// The portal's public groups: featured apps, samples, templates, published apps.
var featuredGroupId = \"${featured_group}\"
var samplesGroupId = \"${samples_group}\"
var templatesGroupId = \"${templates_group}\"
var appsPublicGroupId = \"${apps_group}\"
")
file(CONFIGURE OUTPUT "${deployment_qrc}" CONTENT
"<RCC>
  <qresource prefix=\"/imports/Talvik/Kelvane/Controls\">
    <file alias=\"private/Deployment.js\">${deployment_js}</file>
  </qresource>
  <qresource prefix=\"/imports/Talvik/Kelvane/Private\">
    <file alias=\"private/Deployment.js\">${deployment_js}</file>
  </qresource>
</RCC>
")
qt5_add_resources(deployment_sources "${deployment_qrc}" OPTIONS --format-version 3)
list(APPEND KELVANE_RESOURCE_SOURCES ${deployment_sources})
